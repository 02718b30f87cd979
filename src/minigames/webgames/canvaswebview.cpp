#include "minigames/webgames/canvaswebview.h"

#include "core/ports/adverts.h"

#include <unistd.h>

namespace minigames {

namespace {

constexpr char panelId[] = "webGamePanel";

/// The web engine's sandbox cannot start as root, and must then be switched off before the first view.
void allowRunningAsRoot()
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace

CanvasWebView::CanvasWebView(core::Services &services)
    : Controller(services, panelId, "Minigames/webgames/WebGameView.qml")
{
}

void CanvasWebView::StartGame(const QString &base, const QString &title, const QString &url)
{
    allowRunningAsRoot();
    m_base = base;
    m_title = title;
    m_url = url;
    m_progress = 0;
    m_loading = true;
    emit opened();
    emit progressChanged();
    show();
}

QUrl CanvasWebView::url() const
{
    const QUrl address(m_url);
    return allows(address) ? address : QUrl();
}

void CanvasWebView::OnLoadProgressChanged(double progress)
{
    m_progress = progress;
    if (progress >= 1)
        m_loading = false;
    emit progressChanged();
}

void CanvasWebView::loadFailed()
{
    // A page that cannot be had now is asked for again, without hammering the server.
    m_visit.after(retryDelay, [this] { emit reloadRequested(); });
}

bool CanvasWebView::allows(const QUrl &address) const
{
    const QString scheme = address.scheme();
    return (scheme == "http" || scheme == "https") && !m_base.isEmpty() &&
           address.toString().startsWith(m_base);
}

void CanvasWebView::backGame()
{
    close();
    m_life.after(advertDelay, [this] { m_ports.adverts->ShowInterstitialAd(); });
}

void CanvasWebView::onHidden()
{
    m_progress = 0;
    m_loading = true;
    emit progressChanged();
}

} // namespace minigames
