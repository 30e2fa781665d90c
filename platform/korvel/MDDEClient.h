#pragma once

#include <QString>
#include <functional>
#include <memory>

// A conversation with an outside server program, by service and topic: the server's items are read
// (`Request`), written (`Poke`) and its commands run (`Execute`). The transport is installed by the program;
// without one no server ever answers, so `SetConnected(true)` raises.
class TMDDEClient
{
public:
    virtual ~TMDDEClient() = default;

    void SetServiceName(const QString& nazwa) { FServiceName = nazwa; }
    QString GetServiceName() const { return FServiceName; }
    void SetTopicName(const QString& nazwa) { FTopicName = nazwa; }

    // Raises when connecting and no server answers to the service and topic.
    virtual void SetConnected(bool polaczony) = 0;
    virtual bool GetConnected() const = 0;
    // The item's value; raises when the server refuses it.
    virtual QString Request(const QString& element) = 0;
    // The value first, the item second; raises when the server does not take it.
    virtual void Poke(const QString& wartosc, const QString& element) = 0;
    virtual void Execute(const QString& polecenie) = 0;

    using TFabryka = std::function<std::unique_ptr<TMDDEClient>()>;
    // The program's transport; an empty function puts back the one that never connects.
    static void UstawFabryke(TFabryka fabryka);
    // A new client of the installed transport, unconnected.
    static std::unique_ptr<TMDDEClient> Utworz();

private:
    QString FServiceName;
    QString FTopicName;
};
