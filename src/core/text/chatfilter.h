#pragma once

#include <QStringList>

#include <map>
#include <vector>

namespace core {

/// Masks forbidden words wherever they occur, in one pass (Aho-Corasick over UTF-16 code units).
class ChatFilter
{
public:
    /// Matches the words in the form that FilterForm() gives.
    explicit ChatFilter(const QStringList &words);

    /// The game's own list.
    static QStringList forbiddenWords();

    /// Masks the words in a text that is in the form that FilterForm() gives.
    QString Filter(QString text) const;

    /// A typed display name, as it may be shown to others.
    QString cleanName(const QString &typed) const;
    /// A typed chat message, as it may be sent.
    QString cleanMessage(const QString &typed) const;

    /// A text as it came, but with what Filter() would mask in its FilterForm() masked where it stands, a
    /// star for each character. Another game may have skipped the filter, so whatever shows another
    /// player's words masks them with this.
    QString Mask(const QString &shown) const;

private:
    struct Node {
        std::map<QChar, int> Next;
        int Fail = 0;
        int longestWord = 0; ///< Of those that end here; masking it covers the shorter ones.
    };
    static constexpr int root = 0;

    void BuildTrie(const QStringList &words);
    void BuildFailureLinks();
    int step(int node, QChar unit) const;

    std::vector<Node> m_nodes{1};
};

} // namespace core
