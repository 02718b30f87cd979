#pragma once

#include "platform/stage/screen.h"

namespace core {

/// One short message at a time. A new one replaces the one on screen.
class ToastCanvas : public platform::Screen
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString text MEMBER m_text NOTIFY toasted)
    Q_PROPERTY(bool error MEMBER m_isError NOTIFY toasted)
    Q_PROPERTY(bool colorTags MEMBER m_colorTags NOTIFY toasted)

public:
    static constexpr platform::Duration defaultShowTime{2000};

    explicit ToastCanvas(platform::Stage &stage);

    void positive(const QString &note, platform::Duration time = defaultShowTime)
    {
        ShowToast(note, time, false);
    }
    void negative(const QString &note, platform::Duration time = defaultShowTime)
    {
        ShowToast(note, time, true);
    }
    void serverError();

    /// Positive, and honours <color=…> tags. Only for the game's own texts.
    void colored(const QString &note, platform::Duration time = defaultShowTime)
    {
        ShowToast(note, time, false, true);
    }

signals:
    void toasted(const QString &text);

private:
    void ShowToast(const QString &note, platform::Duration time, bool isError, bool colorTags = false);

    QString m_text;
    bool m_isError = false;
    bool m_colorTags = false;
};

} // namespace core
