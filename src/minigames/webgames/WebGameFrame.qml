import QtQuick
import QtWebEngine
import Velqora.Minigames

// The web view itself, made only when a game opens.
WebEngineView {
    id: root

    property CanvasWebView controller

    objectName: "webView"
    focus: true
    backgroundColor: "#24125c"
    url: controller ? controller.url : ""
    // No storage on disk, and nothing that reaches into the game.
    profile: WebEngineProfile { offTheRecord: true }
    settings.javascriptCanOpenWindows: false
    settings.javascriptCanAccessClipboard: false
    settings.localContentCanAccessRemoteUrls: false
    settings.pluginsEnabled: false
    settings.focusOnNavigationEnabled: true

    // A failed load reaches full progress too, with an error page: only a page that came counts as loaded.
    onLoadProgressChanged: controller.OnLoadProgressChanged(Math.min(loadProgress / 100, 0.99))
    onLoadingChanged: (request) => {
        if (request.status === WebEngineView.LoadSucceededStatus)
            controller.OnLoadProgressChanged(1)
        else if (request.status === WebEngineView.LoadFailedStatus)
            controller.loadFailed()
    }
    onNavigationRequested: (request) => {
        if (!controller.allows(request.url))
            request.reject()
    }
    onNewWindowRequested: (request) => {}
    onJavaScriptConsoleMessage: (level, message, line, source) => {
        if (level === WebEngineView.ErrorMessageLevel)
            console.warn("A web game failed:", message, source + ":" + line)
    }

    Connections {
        target: root.controller

        function onReloadRequested() {
            root.reload()
        }
    }
}
