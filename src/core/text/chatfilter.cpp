#include "core/text/chatfilter.h"

#include "core/text/normalize.h"
#include "platform/content.h"
#include "ui/text/emojiresolver.h"

#include <queue>

namespace core {

namespace {

/// Other clients would read tags with these names as markup. Taking one out can join the pieces of another,
/// as in "sizsizee", so they go until none is left.
QString withoutTagNames(QString text)
{
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        for (const char *name : {"size", "color", "voffset"})
            text.remove(QLatin1StringView(name));
    }
    return text;
}

} // namespace

ChatFilter::ChatFilter(const QStringList &words)
{
    BuildTrie(words);
    BuildFailureLinks();
}

QStringList ChatFilter::forbiddenWords()
{
    return platform::loadContent<QStringList>("tables/forbidden_words.json");
}

QString ChatFilter::Filter(QString text) const
{
    int node = root;
    for (auto unit = text.begin(); unit != text.end();) {
        node = step(node, *unit++);
        std::fill(unit - m_nodes[node].longestWord, unit, u'*');
    }
    return text;
}

QString ChatFilter::cleanName(const QString &typed) const
{
    return Filter(Normalize(typed.trimmed()));
}

QString ChatFilter::cleanMessage(const QString &typed) const
{
    // Boards resolve escapes before they show a message, so the filter reads it resolved, and what is sent
    // resolves to exactly what the filter read.
    const QString shown = ui::EmojiResolver::SafeUnescape(typed);
    return ui::EmojiResolver::Escape(
        Filter(Normalize(RemoveInvalidUnicode(withoutTagNames(shown.toLower())))));
}

QString ChatFilter::Mask(QString shown) const
{
    QList<qsizetype> origins;
    const QString normal = Normalize(shown, origins);
    const QString filtered = Filter(normal);
    for (qsizetype i = 0; i < normal.size(); ++i) {
        if (filtered[i] == normal[i])
            continue;
        qsizetype last = i;
        while (last + 1 < normal.size() && filtered[last + 1] != normal[last + 1])
            ++last;
        // What lies between, such as joiners and the spaces of spaced-out letters, goes with the word.
        std::fill(shown.begin() + origins[i], shown.begin() + origins[last] + 1, u'*');
        i = last;
    }
    return shown;
}

void ChatFilter::BuildTrie(const QStringList &words)
{
    for (const QString &word : words) {
        int node = root;
        for (const QChar unit : word) {
            const auto [edge, isNew] = m_nodes[node].Next.try_emplace(unit, int(m_nodes.size()));
            node = edge->second;
            if (isNew)
                m_nodes.emplace_back();
        }
        m_nodes[node].longestWord = word.size();
    }
}

void ChatFilter::BuildFailureLinks()
{
    std::queue<int> waiting;
    for (waiting.push(root); !waiting.empty(); waiting.pop()) {
        const int parent = waiting.front();
        for (const auto &[unit, index] : m_nodes[parent].Next) {
            Node &child = m_nodes[index];
            child.Fail = parent == root ? root : step(m_nodes[parent].Fail, unit);
            child.longestWord = std::max(child.longestWord, m_nodes[child.Fail].longestWord);
            waiting.push(index);
        }
    }
}

int ChatFilter::step(int node, QChar unit) const
{
    for (;; node = m_nodes[node].Fail) {
        const auto &next = m_nodes[node].Next;
        if (const auto edge = next.find(unit); edge != next.end())
            return edge->second;
        if (node == root)
            return root;
    }
}

} // namespace core
