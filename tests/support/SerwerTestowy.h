#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// A test server written in Python, started for a test: it prints its port on its first line, logs one JSON
// object a line and stops when its standard input closes.
class TSerwerTestowy
{
public:
    TSerwerTestowy(const QString& skrypt, const QString& log, const QStringList& argumenty);
    ~TSerwerTestowy();
    QList<QJsonObject> Zdarzenia() const;
    const QString& PlikLogu() const { return FLog; }

    int Port = 0;

private:
    QString FLog;
    QProcess FProces;
};
