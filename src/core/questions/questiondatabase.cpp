/*
 * Holds a shuffled bank of questions and hands them out by kind, while the caller keeps the
 * cursor.
 */
#include "core/questions/questiondatabase.h"

#include "platform/content.h"
#include "platform/random.h"

namespace core {

void QuestionDatabase::LoadQuestions(QuestionPack pack)
{
    // Indexed by QuestionPack, so both must keep the same order.
    constexpr std::array files{"default", "type2", "type3", "type4", "online"};
    m_questions = platform::loadContent<QList<Question>>(QString("questions/%1.json").arg(files[int(pack)]));
    Fisher_Yates_Shuffle();
}

void QuestionDatabase::LoadCustomQuestions(const QList<Question> &customQuestions)
{
    m_questions = customQuestions;
    Fisher_Yates_Shuffle();
}

std::optional<Question> QuestionDatabase::next(bool isDare, int &cursor) const
{
    const int size = int(m_questions.size());
    // At most one lap. An empty bank skips the loop, so the modulo never divides by zero; with 3
    // questions, cursor 4 reads index 1.
    for (int looked = 0; looked < size; ++looked) {
        // The cursor may come from a longer bank.
        const Question &question = m_questions[cursor % size];
        cursor = (cursor + 1) % size;
        if (question.isDare == isDare)
            return question;
    }
    return std::nullopt;
}

void QuestionDatabase::Fisher_Yates_Shuffle()
{
    m_random.shuffle(m_questions);
}

} // namespace core
