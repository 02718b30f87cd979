#pragma once

#include <QStringList>

#include <map>
#include <vector>

namespace core {

/// Masks forbidden words wherever they occur, in one pass (Aho-Corasick over UTF-16 code units).
class ChatFilter
{
public:
    /// The words must be in the form that Normalize() gives, since matching is exact.
    explicit ChatFilter(const QStringList &words);

    /// The game's own list.
    static QStringList forbiddenWords();

    QString Filter(QString text) const;

    /// A typed display name, as it may be shown to others.
    QString cleanName(const QString &typed) const;
    /// A typed chat message, as it may be sent.
    QString cleanMessage(const QString &typed) const;

    /// Another player's text as it came, but with what Filter() would mask in its normal form masked where
    /// it stands. Another game may have skipped the filter, so whatever shows another player's words masks
    /// them with this.
    QString Mask(QString shown) const;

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
