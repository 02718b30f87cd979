/*
 * Serves the questions from a content file and keeps track of the open category.
 */
#include "menu/help/faqcontroller.h"

#include "core/ports/adverts.h"
#include "menu/screenids.h"
#include "platform/content.h"

#include <QJsonDocument>

namespace menu {

FAQcontroller::FAQcontroller(core::Services &services)
    : Controller(services, screens::faq, "Menu/help/FaqView.qml")
{
}

QVariantList FAQcontroller::categories() const
{
    // Goes through text to turn the loaded JSON into the Qt variants that QML can read.
    const std::string text = wire::dump(platform::loadJson("texts/faq.json"));
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).toVariant().toList();
}

void FAQcontroller::animateHeightCategory(int category)
{
    // Choosing the open category again closes it; choosing another replaces it.
    m_openCategory = category == m_openCategory ? none : category;
    emit openCategoryChanged();
}

void FAQcontroller::onShown()
{
    m_ports.adverts->HideBannerAd();
}

} // namespace menu
