/*
 * Gives a document and its lines one replaceable object through which they reach the breakdown,
 * the rules, the payment details and the settlement. The built-in methods hold no state and pass
 * each call to the document or its modules. One shared pointer holds the installed set and is
 * never left null, so CzesciDokumentu() can always dereference it.
 */
#include "documents/CzesciDokumentu.h"

#include "documents/DmQORDokument.h"
#include "documents/DmQORRozliczanieDokumentu.h"
#include "documents/DmQORRozbicieDok.h"
#include "documents/SkrotyTypowDokumentu.h"

namespace
{
// Built on the first call, so other static objects may use it during start-up whatever the order
// of initialisation.
std::shared_ptr<TCzesciDokumentu>& Zainstalowane()
{
    static std::shared_ptr<TCzesciDokumentu> czesci = std::make_shared<TCzesciDokumentu>();
    return czesci;
}
} // namespace

QString TCzesciDokumentu::SkrotTypuDokumentu(int typ)
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::SkrotTypuDokumentu(typ);
}

QList<TWierszRozbicia> TCzesciDokumentu::PodajRozbicie(TDmQORDokument& dokument)
{
    TDmQORRozbicieDok& rozbicie = *dokument.PodajRozbicie();
    QList<TWierszRozbicia> wiersze;
    for (int i = 0; i < rozbicie.PodajLiczbeStawek(); ++i)
        wiersze.append({rozbicie.PodajStawke(i), TLiczba6::FromDouble(rozbicie.PodajNetto(i)),
                        TLiczba6::FromDouble(rozbicie.PodajPodatek(i)), TLiczba6::FromDouble(rozbicie.PodajNettoDet(i)),
                        TLiczba6::FromDouble(rozbicie.PodajPodatekDet(i))});
    return wiersze;
}

void TCzesciDokumentu::UstawRozbicie(TDmQORDokument& dokument, const QList<TWierszRozbicia>& wiersze)
{
    TDmQORRozbicieDok& rozbicie = *dokument.PodajRozbicie();
    // The rates are added to what the breakdown holds, so it is emptied first; otherwise the old
    // amounts would stay in the totals.
    rozbicie.Wyczysc();
    // The amounts come rounded as the totals keep them; they are taken as they stand.
    for (const TWierszRozbicia& w : wiersze)
        rozbicie.DodajDoStawki(w.Stawka, false, w.Netto.ToDouble(), w.Podatek.ToDouble(), w.NettoDet.ToDouble(),
                               w.PodatekDet.ToDouble());
}

void TCzesciDokumentu::ZapiszRozbicieIReguly(TDmQORDokument& dokument, int dokId, bool nowy)
{
    dokument.ZapiszRozbicieIReguly(dokId, nowy);
}

void TCzesciDokumentu::ZapiszSzczegolyPlatnosci(TDmQORDokument& dokument, int dokId, bool nowy)
{
    dokument.ZapiszSzczegolyPlatnosci(dokId, nowy);
}

TCzesciDokumentu& CzesciDokumentu()
{
    return *Zainstalowane();
}

void UstawCzesciDokumentu(std::shared_ptr<TCzesciDokumentu> czesci)
{
    // Replacing the set can destroy the previous one, so a reference from CzesciDokumentu() should
    // not be kept across this call.
    Zainstalowane() = czesci ? std::move(czesci) : std::make_shared<TCzesciDokumentu>();
}

void TCzesciDokumentu::RozliczDokumentPoZapisie(TDmQORDokument& dokument, int dokId, int magId, int typ,
                                                const TMacSetOfIntegers* zmienione)
{
    RozliczDokumentPartiami(dokument, dokId, magId, typ, zmienione);
}
