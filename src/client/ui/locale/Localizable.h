#pragma once

#include "scene/Component.h"
#include "scene/Fields.h"

#include <string>
#include <vector>

namespace Velk
{

/// The record of a text-table asset (a data asset whose file ends ".lang.asset"): key and text pairs, in order;
/// a later pair of the same key wins when the table is built.
class Localizable : public Engine::Component
{
public:
    struct KeyValue
    {
        std::string key;
        std::string value;

        static void Describe(Engine::Fields<KeyValue>& fields)
        {
            fields.Add("key", &KeyValue::key);
            fields.Add("value", &KeyValue::value);
        }
    };

    std::vector<KeyValue> strings;

    static void Describe(Engine::Fields<Localizable>& fields) { fields.Add("strings", &Localizable::strings); }
};

} // namespace Velk
