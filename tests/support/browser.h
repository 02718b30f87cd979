#pragma once

#include <QObject>
#include <QUrl>

namespace test {

/// Catches the links that the game opens.
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser();
    ~Browser() override;

    QList<QUrl> opened;

private:
    Q_INVOKABLE void open(const QUrl &url) { opened.append(url); }
};

} // namespace test
