#pragma once

#include "base/Services.h"
#include "base/Utf8Text.h"
#include "render/Font.h"
#include "render/TextGenerator.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Testing
{

/// A fresh service host (so the default fonts are read anew) with a log watch, and helpers that lay text out in a
/// rect and read the lines back as strings.
class TextFixture : public ::testing::Test
{
protected:
    Engine::ServiceHost host;
    LogWatch log;
    Engine::TextGenerator generator;

    static Engine::TextGenerationSettings In(float width, float height, int size = 20)
    {
        Engine::TextGenerationSettings settings;
        settings.fontSize = size;
        settings.generationExtents = {width, height};
        return settings;
    }

    float WidthOf(const std::string& text, int size = 20)
    {
        Engine::TextGenerator measure;
        return measure.GetPreferredWidth(text, In(0, 0, size));
    }

    /// The text of each laid-out line.
    std::vector<std::string> Lines(const std::string& text, const Engine::TextGenerationSettings& settings)
    {
        EXPECT_TRUE(generator.Populate(text, settings));
        const auto& lines = generator.lines();
        const auto& chars = generator.characters();
        std::vector<std::string> result;
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            const auto first = static_cast<std::size_t>(lines[i].startCharIdx);
            const auto end = i + 1 < lines.size() ? static_cast<std::size_t>(lines[i + 1].startCharIdx)
                                                  : static_cast<std::size_t>(generator.characterCountVisible());
            const auto from = static_cast<std::size_t>(chars[first].byteIndex);
            const auto to = static_cast<std::size_t>(chars[end].byteIndex);
            result.push_back(text.substr(from, to - from));
        }
        return result;
    }
};

} // namespace Testing
