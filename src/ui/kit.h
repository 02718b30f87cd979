#pragma once

#include "platform/provided.h"
#include "ui/text/labeltext.h"

#include <QUrl>

namespace platform {
class Pictures;
class Scheduler;
} // namespace platform

namespace ui {

/// What the kit's items need from C++.
class Kit : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Device pixels per design unit.
    Q_PROPERTY(double pixelRatio MEMBER m_pixelRatio NOTIFY pixelRatioChanged)
    // What covers the bottom of the canvas; pages and sheets keep clear of both.
    Q_PROPERTY(double keyboardHeight MEMBER m_keyboardHeight NOTIFY insetsChanged)
    Q_PROPERTY(double bannerHeight MEMBER m_bannerHeight NOTIFY insetsChanged)

public:
    Kit(platform::Pictures &pictures, platform::Scheduler &scheduler);

    static Kit *create(QQmlEngine *engine, QJSEngine *) { return platform::provided<Kit>(engine); }

    /// Gives the engine this kit, the fonts and the emoji.
    void install(QQmlEngine &engine);

    /// An emoji such as "🎡", or a drawing such as "bottles/3".
    Q_INVOKABLE QUrl picture(const QString &name) const;
    Q_INVOKABLE QUrl resource(const QString &name) const;

    Q_INVOKABLE QString plainText(const QString &text, bool latinDigits) const;
    /// Empty when the text needs no markup.
    Q_INVOKABLE QString markup(const QString &text, bool latinDigits, bool colorTags, int emojiSize) const;
    /// Between first-strong isolate marks, for a name put inside other text.
    Q_INVOKABLE QString isolated(const QString &text) const { return ui::isolated(text); }
    Q_INVOKABLE bool isRightToLeft(const QString &text) const { return text.isRightToLeft(); }

    /// Whether a number of `shown` is cut short or left out, when it is elided to `width` or, unless
    /// `elided`, overflows it.
    Q_INVOKABLE bool cutsNumber(const QString &shown, const QFont &font, double width, bool elided) const;

    Q_INVOKABLE QString cutToLines(const QString &shown, const QFont &font, double width, int lines,
                                   int wrap) const
    {
        return ui::cutToLines(shown, font, width, lines, QTextOption::WrapMode(wrap));
    }

    /// With thousands separated by commas.
    Q_INVOKABLE QString grouped(qint64 number) const;

    Q_INVOKABLE int avatarCount() const;
    Q_INVOKABLE QString avatar(int index) const;
    Q_INVOKABLE QString bottle(int index) const;
    Q_INVOKABLE QString pet(int index, bool mouthOpen = false) const;
    Q_INVOKABLE QString supporterBadge(int tier) const;

    platform::Pictures &pictures() const { return m_pictures; }
    platform::Scheduler &scheduler() const { return m_scheduler; }

signals:
    void pixelRatioChanged();
    void insetsChanged();

    // Emitted by QML, and answered with sound.
    void buttonClicked();
    void soundRequested(const QString &clip);

private:
    platform::Pictures &m_pictures;
    platform::Scheduler &m_scheduler;
    double m_pixelRatio = 1;
    double m_keyboardHeight = 0;
    double m_bannerHeight = 0;
};

} // namespace ui
