#pragma once

#include "data/csv/CsvBase.h"
#include "progress/AchievementReward.h"
#include "ui/AudioType.h"

namespace Velmora {

// Achievement.csv: a goal, the class that watches for it and what it unlocks.
class CsvAchievement final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& name() const;
    // With the achievement's current statistic in place of "[value]".
    std::string desc() const;

    int32_t id = 0;
    std::string script; // class name
    std::string icon;
    std::vector<int32_t> rewards; // AchievementReward rows
};

// AchievementReward.csv: one thing that an achievement unlocks.
class CsvAchievementReward final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& rewardname() const;

    int32_t id = 0;
    AchievementReward type{};
    int32_t value = 0;
};

// Tutorial.csv: a lesson of several pages.
class CsvTutorial final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& name() const;
    const std::vector<int32_t>& pages() const { return mobile_pages; }

    int32_t id = 0;
    std::vector<int32_t> mobile_pages; // TutorialContent rows
};

// TutorialContent.csv: one page of a lesson.
class CsvTutorialContent final : public CsvBase {
public:
    enum class Type : int32_t {
        Image = 0,
        Ani = 1,
    };

    void Bind(CsvColumns& columns) override;

    // The picture is named for each language, as it may hold words.
    const std::string& res() const;
    const std::string& content() const;

    int32_t id = 0;
    Type type{};
};

// Term.csv: a word of the glossary.
class CsvTerm final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& name() const;
    const std::string& desc() const;

    int32_t tid = 0;
};

// Audio.csv: a piece of music or a sound effect.
class CsvAudio final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t id = 0;
    AudioType type{};
    std::string res; // the clip's name
};

} // namespace Velmora
