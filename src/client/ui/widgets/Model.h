#pragma once

#include "base/Handle.h"
#include "scene/RectTransform.h"

#include <string>

/// How scripts describe a model to show in a `UIModel`: names of its parts and its animation, where it stands in
/// the interface and how large. A plain record; nothing in the host loads models from it.
class Model
{
public:
    std::string bodyName = "zhanshi_body1_2";
    std::string hairName = "Avatar/zhanshi_hair2_1";
    std::string faceName = "Avatar/zhanshi_face_2";
    std::string animAction = "idle2_1_feizhandou";
    Engine::Handle<Engine::RectTransform> uiPos;
    float scale = 1;
    bool isUpdate = true;
    bool isShow = true;

    void Set(std::string body, std::string action);
    void Set(std::string body, std::string hair, std::string face, std::string action);
};
