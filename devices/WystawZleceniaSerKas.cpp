/*
 * Works in two phases: first it settles what happens to orders already waiting, then it writes the
 * new ones. The first phase goes through the devices and asks the operator at most once, applying
 * that answer to the devices still to come. The second phase sends one order per device and
 * registers the change beside it, inside a single transaction. The cursor guard lives through both
 * phases and steps aside only for the question.
 */
#include "devices/WystawZleceniaSerKas.h"

#include "config/DmQORWDWykazy.h"
#include "devices/DmQORHarmonogramSerKas.h"
#include "devices/DmQORKasa.h"
#include "devices/QORListaZlecenSerKas.h"
#include "devices/QORZlecenieSerKas.h"
#include "framework/QORPrzerwanie.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCursor>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace WystawZleceniaSerKas_detail
{

const QString Sekcja = u"QorWyDok_DQorLiKs"_s;

QString Tekst(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

// The hourglass while the orders are looked up and issued, the normal cursor during the question.
class TKlepsydra
{
public:
    TKlepsydra()
    {
        // A process running on a bare QCoreApplication has no cursor to override. FAktywna
        // remembers whether the hourglass was set, so that the other methods touch the cursor
        // stack only in that case.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            FAktywna = true;
        }
    }
    ~TKlepsydra()
    {
        if (FAktywna)
            QGuiApplication::restoreOverrideCursor();
    }
    // Qt keeps override cursors on a stack: the arrow goes on top of the hourglass, and Przywroc
    // takes it off again. Each Zwolnij therefore needs one Przywroc, or the destructor would pop
    // the arrow and leave the hourglass.
    void Zwolnij()
    {
        if (FAktywna)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    void Przywroc()
    {
        if (FAktywna)
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool FAktywna = false;
};

QString TekstRodzaju(int rodzaj)
{
    switch (rodzaj) {
    case 0:
        return Tekst("str_00034", " testu połączenia");
    case 1:
        return Tekst("str_00035", " eksportu");
    case 2:
        return Tekst("str_00036", " importu sprzedaży");
    case 3:
        return Tekst("str_00037", " importu paragonu");
    case 7:
        return Tekst("str_00038", " specjalne");
    default:
        return {};
    }
}

// The change action of each kind and its text; 0 registers nothing.
int AkcjaRodzaju(int rodzaj)
{
    switch (rodzaj) {
    case 0:
        return 542;
    case 1:
        return 543;
    case 2:
        return 544;
    case 3:
        return 545;
    case 7:
        return 541;
    default:
        return 0;
    }
}

// Gives the detail stored with a registered change: the transmission kind's code for kind 1, the
// receipt date for 3, the parameter and its text for 7. A null configuration, a missing parameter
// or an unreadable date gives an empty text, not an error.
QString TekstZmiany(int rodzaj, const TMConfig* konfiguracja, int parametr, const QString& parametrTekst)
{
    const TMCfgParam* p = nullptr;
    switch (rodzaj) {
    case 1:
        p = konfiguracja ? konfiguracja->FindParam(u"RodzajTransmisji"_s) : nullptr;
        return p ? KodRodzajuTransmisji(p->GetValue().trimmed().toInt()) : QString();
    case 3:
        p = konfiguracja ? konfiguracja->FindParam(u"DataParagonu"_s) : nullptr;
        if (p == nullptr)
            return {};
        if (const auto data = TdtTools::TryFromString(p->GetValue()))
            return TdtTools::ToString(*data, TdtTools::dtfCompact).left(8);
        return {};
    case 7:
        return QString::number(parametr) + u" - "_s + parametrTekst;
    default:
        return {};
    }
}

} // namespace WystawZleceniaSerKas_detail

using namespace WystawZleceniaSerKas_detail;

void WystawZleceniaSerKas(TDmQORWDWykazy* wykazy, int rodzaj, const TMacSetOfIntegers& kasy,
                          QStringList& zlecenia, const TMConfig* konfiguracja, int parametr,
                          const QString& parametrTekst)
{
    zlecenia.clear();
    TQORBazaDanych& baza = *wykazy->Baza;
    TKlepsydra klepsydra;
    {
        TQORListaZlecenSerKas wczesniejsze(baza);
        wczesniejsze.Tryb = 7;
        wczesniejsze.Typy = {rodzaj};
        // Zero means not asked yet. The first device with waiting orders triggers the question;
        // afterwards 6 invalidates the waiting orders of that device and the later ones, and 7
        // keeps them.
        int odpowiedz = 0;
        for (const int kasaId : kasy.Values()) {
            wczesniejsze.KasaId = kasaId;
            wczesniejsze.Wczytaj();
            if (wczesniejsze.PodajLiczbe() > 0 && odpowiedz == 0) {
                QString pytanie = Tekst("str_00033", "Są już oczekujące zlecenia") + TekstRodzaju(rodzaj) +
                                  (kasy.GetCount() == 1 ? Tekst("str_00039", " dla tego urządzenia.")
                                                        : Tekst("str_00040", " dla wybranych urządzeń.")) +
                                  Tekst("str_00041", "\r\nCzy unieważnić teraz te wcześniejsze zlecenia?");
                if (rodzaj == 3)
                    pytanie += Tekst("str_00042",
                                     "\r\nUwaga: ktoś na innym stanowisku może czekać na paragon z kasy!");
                klepsydra.Zwolnij();
                odpowiedz = TxTools::MsgBox(
                    pytanie, Tekst("mrTxToolsMsgBoxstrc_str", "Co z wcześniejszymi zleceniami?"),
                    rodzaj == 7   ? 547
                    : rodzaj == 3 ? 291
                                  : 35);
                klepsydra.Przywroc();
                // No order has been invalidated before the answer is known, so leaving here
                // changes nothing in the database.
                if (odpowiedz != 6 && odpowiedz != 7)
                    throw EQORPrzerwanie();
            }
            if (odpowiedz == 6 && wczesniejsze.PodajLiczbe() > 0)
                wczesniejsze.UniewaznijWszystkie();
            // Keeping the old orders makes looking up the remaining devices pointless.
            if (odpowiedz == 7)
                break;
        }
    }
    // The invalidations above come before this point, so the rollback below covers just the new
    // orders and their change registrations.
    baza.StartTransakcji();
    try {
        for (const int kasaId : kasy.Values()) {
            TQORZlecenieSerKas zlecenie(kasaId, rodzaj, parametr, parametrTekst);
            zlecenie.Wyslij(baza, TQORZlecenieSerKas::StWyslane, konfiguracja);
            if (const int akcja = AkcjaRodzaju(rodzaj))
                baza.RejestrujZmiane(akcja, TekstZmiany(rodzaj, konfiguracja, parametr, parametrTekst),
                                     TDmQORKasa::TabelaZmian, kasaId, -1, QString());
            // The id is read only after Wyslij has run.
            zlecenia << zlecenie.ZlecId;
        }
        baza.KoniecTransakcji();
    } catch (...) {
        // The rollback comes first and the same exception goes on to the caller, so a failure at
        // the third device leaves no orders for the first two.
        baza.WycofTransakcji();
        throw;
    }
}
