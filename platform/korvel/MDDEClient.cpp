/*
 * Hands out DDE clients from one process-wide factory, or a client that refuses to connect when
 * the factory is empty or gives none.
 */
#include "platform/korvel/MDDEClient.h"

#include "platform/korvel/MException.h"

namespace MDDEClient_detail
{

// No transport on this platform yet: no server answers.
class TBezSerwera : public TMDDEClient
{
public:
    void SetConnected(bool polaczony) override
    {
        // Disconnecting passes quietly, so cleanup may call SetConnected(false) on a client that
        // never connected.
        if (polaczony)
            throw EMException(QStringLiteral("Serwer DDE '%1' nie odpowiada").arg(GetServiceName()));
    }
    bool GetConnected() const override { return false; }
    QString Request(const QString&) override { throw EMException(QStringLiteral("Brak połączenia DDE")); }
    void Poke(const QString&, const QString&) override
    {
        throw EMException(QStringLiteral("Brak połączenia DDE"));
    }
    void Execute(const QString&) override { throw EMException(QStringLiteral("Brak połączenia DDE")); }
};

TMDDEClient::TFabryka& Fabryka()
{
    // Built at first use, so it is ready even for a caller running during static initialisation.
    static TMDDEClient::TFabryka fabryka;
    return fabryka;
}

} // namespace MDDEClient_detail

void TMDDEClient::UstawFabryke(TFabryka fabryka)
{
    MDDEClient_detail::Fabryka() = std::move(fabryka);
}

std::unique_ptr<TMDDEClient> TMDDEClient::Utworz()
{
    // An empty std::function must be tested before the call, which would otherwise throw
    // std::bad_function_call.
    if (const auto& fabryka = MDDEClient_detail::Fabryka())
        if (auto klient = fabryka())
            return klient;
    return std::make_unique<MDDEClient_detail::TBezSerwera>();
}
