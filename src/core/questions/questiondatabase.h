#pragma once

#include "core/state/datakeeper.h"

namespace platform {
class Random;
}

namespace core {

enum class QuestionPack { Default, Type2, Type3, Type4, Online };

/// The bank in play, shuffled anew by each load.
class QuestionDatabase
{
public:
    explicit QuestionDatabase(platform::Random &random) : m_random(random) {}

    void LoadQuestions(QuestionPack pack);
    void LoadCustomQuestions(const QList<Question> &customQuestions);

    const QList<Question> &questions() const { return m_questions; }

    /// The first question of that kind from `cursor` on, wrapping round. The cursor ends just behind it.
    std::optional<Question> next(bool isDare, int &cursor) const;

private:
    void Fisher_Yates_Shuffle();

    platform::Random &m_random;
    QList<Question> m_questions;
};

} // namespace core
