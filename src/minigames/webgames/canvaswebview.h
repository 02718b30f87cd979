#pragma once

#include "core/controller.h"

namespace minigames {

/// The game panel: a web view of one page, made when the panel opens and destroyed when it closes.
///
/// The page may not leave the games' base address, gets no bridge to the game and keeps nothing on disk.
class CanvasWebView : public core::Controller
{
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(QString title MEMBER m_title NOTIFY opened)
    Q_PROPERTY(QUrl url READ url NOTIFY opened)
    Q_PROPERTY(bool hasPage READ hasPage NOTIFY opened)
    Q_PROPERTY(QString baseAddress MEMBER m_base NOTIFY opened)
    Q_PROPERTY(double progress MEMBER m_progress NOTIFY progressChanged)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY progressChanged)

public:
    static constexpr platform::Duration retryDelay = std::chrono::seconds(1);
    static constexpr platform::Duration advertDelay = std::chrono::milliseconds(700);

    explicit CanvasWebView(core::Services &services);

    void StartGame(const QString &base, const QString &title, const QString &url);
    QUrl url() const;
    bool hasPage() const { return !url().isEmpty(); }

    /// A fraction from 0 to 1.
    Q_INVOKABLE void OnLoadProgressChanged(double progress);
    Q_INVOKABLE void loadFailed();
    /// Whether the page may go there.
    Q_INVOKABLE bool allows(const QUrl &address) const;
    Q_INVOKABLE void backGame();

signals:
    void opened();
    void progressChanged();
    /// The view loads its page again.
    void reloadRequested();

private:
    void onHidden() override;

    QString m_base;
    QString m_title;
    QString m_url;
    double m_progress = 0;
    bool m_loading = true;
};

} // namespace minigames
