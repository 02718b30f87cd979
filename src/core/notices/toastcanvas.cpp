/*
 * Shows one message at a time and closes it after its time is up.
 */
#include "core/notices/toastcanvas.h"

#include "core/notices/messages.h"

using namespace platform;

namespace core {

ToastCanvas::ToastCanvas(Stage &stage) : Screen(stage, "toast", "Core/notices/ToastView.qml", Layer::Toast) {}

void ToastCanvas::serverError()
{
    negative(messages::serverError);
}

void ToastCanvas::ShowToast(const QString &note, Duration time, bool isError, bool colorTags)
{
    m_text = note;
    m_isError = isError;
    m_colorTags = colorTags;
    show();
    emit toasted(note);

    // Without this the previous toast's timer would close the new one early.
    m_visit.cancel();
    // Times under a second give the default: 500 ms becomes 2 s.
    m_visit.after(time < 1s ? defaultShowTime : time, [this] { close(); });
}

} // namespace core
