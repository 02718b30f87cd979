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
    QStringList forms;
    forms.reserve(words.size());
    for (const QString &word : words)
        forms += FilterForm(word);
    BuildTrie(forms);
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
    return Mask(Normalize(typed.trimmed()));
}

QString ChatFilter::cleanMessage(const QString &typed) const
{
    // Boards resolve escapes before they show a message, so the filter reads it resolved, and what is sent
    // resolves to exactly what the filter read.
    const QString shown = ui::EmojiResolver::SafeUnescape(typed);
    return ui::EmojiResolver::Escape(Mask(Normalize(RemoveInvalidUnicode(withoutTagNames(shown.toLower())))));
}

QString ChatFilter::Mask(const QString &shown) const
{
    std::vector<wire::Span> origins;
    const QString form = FilterForm(shown, &origins);
    const QString filtered = Filter(form);
    std::vector<bool> masked(std::size_t(shown.size()));
    for (qsizetype i = 0; i < form.size(); ++i) {
        if (filtered[i] == form[i])
            continue;
        qsizetype last = i;
        while (last + 1 < form.size() && filtered[last + 1] != form[last + 1])
            ++last;
        // What lies between, such as joiners and the spaces of spaced-out letters, goes with the word.
        std::fill(masked.begin() + qsizetype(origins[std::size_t(i)].begin),
                  masked.begin() + qsizetype(origins[std::size_t(last)].end), true);
        i = last;
    }
    if (std::ranges::find(masked, true) == masked.end())
        return shown;

    // A star for each character, however many units it takes.
    QString result;
    result.reserve(shown.size());
    for (qsizetype at = 0; at < shown.size();) {
        const bool pair =
            shown[at].isHighSurrogate() && at + 1 < shown.size() && shown[at + 1].isLowSurrogate();
        if (masked[std::size_t(at)])
            result += u'*';
        else
            result += QStringView(shown).sliced(at, pair ? 2 : 1);
        at += pair ? 2 : 1;
    }
    return result;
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
