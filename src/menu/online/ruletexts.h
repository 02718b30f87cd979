/*
 * Holds the wording of the rules, block and ban panels, read from a single JSON file. ruleTexts()
 * loads it at the first call and hands out the same object from then on, of which PolicyPanel
 * gives QML a copy.
 */
#pragma once

#include "platform/content.h"

#include <QtQml/qqml.h>

namespace menu {

struct Rule {
    Q_GADGET
    QML_VALUE_TYPE(onlineRule)
    Q_PROPERTY(QString emoji MEMBER emoji)
    Q_PROPERTY(QString text MEMBER text)

public:
    QString emoji;
    QString text;
    WIRE_RECORD(emoji, text)
};

/// The wording of the block panel or the ban panel.
struct PenaltyTexts {
    Q_GADGET
    QML_VALUE_TYPE(penaltyTexts)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString emoji MEMBER emoji)
    Q_PROPERTY(QString button MEMBER button)
    Q_PROPERTY(QString storeButton MEMBER storeButton)

public:
    QString title;
    QString text;
    QString emoji;
    QString button;
    QString storeButton;
    WIRE_RECORD(title, text, emoji, button, storeButton)
};

struct RuleTexts {
    Q_GADGET
    QML_VALUE_TYPE(ruleTexts)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString emoji MEMBER emoji)
    Q_PROPERTY(QString intro MEMBER intro)
    Q_PROPERTY(QVariantList rules READ ruleList)
    Q_PROPERTY(QString checkbox MEMBER checkbox)
    Q_PROPERTY(QString button MEMBER button)

public:
    QString title;
    QString emoji;
    QString intro;
    // QML gets these through ruleList(), as a list of variants that it can use as a model.
    QList<Rule> rules;
    QString checkbox;
    QString button;
    // Neither of these two is a property, so QML cannot reach them through RuleTexts.
    PenaltyTexts block;
    PenaltyTexts ban;
    WIRE_RECORD(title, emoji, intro, rules, checkbox, button, block, ban)

    QVariantList ruleList() const { return QVariant::fromValue(rules).value<QVariantList>(); }
};

inline const RuleTexts &ruleTexts()
{
    // Initialised once, even if threads race for it; later changes to the file show only after a
    // restart.
    static const auto texts = platform::loadContent<RuleTexts>("texts/rules.json");
    return texts;
}

} // namespace menu
