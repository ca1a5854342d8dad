// SPDX-License-Identifier: GPL-3.0-or-later
#include "query/RequestStatus.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>

RequestStatus::RequestStatus(QWidget *parent)
    : QWidget(parent)
    , server(new QLabel(this))
    , elapsed(new QLabel(this))
    , busy(new QProgressBar(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    server->setTextFormat(Qt::PlainText);
    server->setAccessibleName(tr("Server being asked"));
    elapsed->setAccessibleName(tr("Time since the request began"));
    // The widest time it shows keeps the label from jumping as it counts.
    //: Seconds since a lookup began, in the status bar; %1 a number such as 12.3.
    elapsed->setMinimumWidth(elapsed->fontMetrics().horizontalAdvance(tr("%1 s").arg(QLocale().toString(999.9, 'f', 1))));
    elapsed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // No range: the toolkit shows a bar that moves to and fro.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setMaximumWidth(120);
    busy->setAccessibleName(tr("Request running"));
    row->addWidget(server, 1);
    row->addWidget(elapsed);
    row->addWidget(busy);
    ticker.setInterval(100);
    connect(&ticker, &QTimer::timeout, this, &RequestStatus::showElapsed);
    hide();
}

QString RequestStatus::serverText() const
{
    return server->text();
}

QString RequestStatus::elapsedText() const
{
    return elapsed->text();
}

void RequestStatus::requestStarted()
{
    server->setText(tr("Starting the request…"));
    clock.start();
    showElapsed();
    ticker.start();
    busy->show();
    show();
}

void RequestStatus::askingServer(const QString &host)
{
    //: Status bar during a lookup; %1 the server's host name.
    server->setText(tr("Asking %1…").arg(host));
}

void RequestStatus::serverAskedToWait(const QString &host, int seconds)
{
    //: Status bar while a server makes us wait; %n seconds, %1 the server's host name.
    server->setText(tr("Waiting %n s, as %1 asked, before asking again…", nullptr, seconds).arg(host));
}

void RequestStatus::requestEnded()
{
    ticker.stop();
    hide();
}

void RequestStatus::showVerdict(const QString &line)
{
    if (ticker.isActive()) {
        ticker.stop();
        showElapsed();
    }
    busy->hide();
    server->setText(line);
    show();
}

void RequestStatus::showElapsed()
{
    //: Seconds since a lookup began, in the status bar; %1 a number such as 12.3.
    elapsed->setText(tr("%1 s").arg(QLocale().toString(double(clock.elapsed()) / 1000.0, 'f', 1)));
}
