// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

// What a window's status bar shows while a request runs: the server being
// asked, the time since Go, and a busy bar; once it ends, its verdict and
// how long it took. Hidden until the first request.
class RequestStatus : public QWidget
{
    Q_OBJECT
public:
    explicit RequestStatus(QWidget *parent = nullptr);

    QString serverText() const;
    QString elapsedText() const;

public Q_SLOTS:
    void requestStarted();
    void askingServer(const QString &host);
    void serverAskedToWait(const QString &host, int seconds);
    void requestEnded();
    // The request's verdict in words, kept until the next request.
    void showVerdict(const QString &line);

private:
    void showElapsed();

    QLabel *server;
    QLabel *elapsed;
    QProgressBar *busy;
    QElapsedTimer clock;
    QTimer ticker;
};
