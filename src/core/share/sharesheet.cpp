/*
 * Shows a text in a dialog, to be copied or handed to a mail program together with its subject.
 * share() fills both before the dialog appears. Copying closes it, and so does a mail that could
 * be opened; if none could, it stays up so that the text can still be copied.
 */
#include "core/share/sharesheet.h"

#include "core/notices/toastcanvas.h"
#include "core/rest/apimanager.h"
#include "platform/device/device.h"
#include "platform/device/links.h"
#include "wire/settings.h"

namespace core {

ShareSheet::ShareSheet(Services &services, QString id)
    : Controller(services, std::move(id), "Core/share/ShareView.qml", platform::Layer::Dialog)
{
}

void ShareSheet::share(const QString &subject, const QString &text)
{
    m_subject = subject;
    m_text = text;
    emit changed();
    show();
}

QString ShareSheet::downloadFooter() const
{
    const wire::Settings &settings = m_services.settings;
    // The second address is the default for every market but the one tested here.
    const std::string &page = m_services.api.market == Market::Myket ? settings.myketUrl : settings.bazaarUrl;
    return "Velqora رو از اینجا دانلود کن\n👇👇👇\n" + QString::fromStdString(page);
}

void ShareSheet::copy()
{
    platform::setClipboardText(m_text);
    m_services.toast.positive("متن کپی شد؛ حالا برای دوستات بفرستش!");
    close();
}

void ShareSheet::mail()
{
    if (platform::openMail({}, m_subject, m_text))
        close();
    else
        m_services.toast.negative("برنامه‌ی ایمیل پیدا نشد");
}

bool ShareSheet::onBack()
{
    close();
    return true;
}

} // namespace core
