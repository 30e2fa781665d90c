/*
 * Holds the marks on the receipt lines in DSPozycje and answers questions about them by row index.
 * Getters fetch a row through Wiersz, which turns a bad index into null, so they give a neutral
 * value instead of failing. Marks start from ZaznaczPozycjeDomyslnie, which needs the rows read
 * first because the marks live in them. Later they change by clicks, group boxes or the
 * mark-everything calls, which do nothing while WyborPozycji is false. The target document's type
 * and the presence of a packaging document decide whether exempt returns can be chosen.
 */
#include "exchange/QORImportParagonu.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "framework/Liczby.h"
#include "platform/korvel/MCfgParam.h"

namespace ImportParagonu_detail
{
constexpr int TypOpakowania = 1;

// Compares at three decimals, the precision of quantities, so a leftover such as 0.0004 counts as
// nothing available.
bool Zero3(Currency x)
{
    return PorownajLiczby(3, x, Currency()) == 0;
}
} // namespace ImportParagonu_detail

using namespace ImportParagonu_detail;

// Both pointers are kept but not owned, so the documents must outlive this object. `dokument` is
// used without a null test and has to be given; `dokumentOpakowan` may be null, which closes the
// choice of returned packaging.
TQORImportParagonu::TQORImportParagonu(TDmQORDokument* dokument, TDmQORDokument* dokumentOpakowan)
    : Dokument(dokument), DokumentOpakowan(dokumentOpakowan)
{
    RozbierzOpisKarty(QString(), Karta);
}

TDmQORWDWykazy* TQORImportParagonu::PodajWykazy() const
{
    return Dokument->PodajWykazy();
}

// A parameter that is not found reads as 0, so the rules that depend on it behave as switched off.
int TQORImportParagonu::Parametr(int numer) const
{
    const TMCfgParam* p = PodajWykazy()->PodajParametr(numer, false);
    return p != nullptr ? p->GetAsInteger() : 0;
}

// The pointer leads into DSPozycje and goes stale once rows are added, erased or cleared, so use
// it at once and do not keep it.
const TPozycjaImportuParagonu* TQORImportParagonu::Wiersz(int i) const
{
    return i >= 0 && i < PodajLiczbePozycji() ? &DSPozycje[size_t(i)] : nullptr;
}

int TQORImportParagonu::PodajTowId(int i) const
{
    const auto* w = Wiersz(i);
    return w ? w->TowId : -1;
}
int TQORImportParagonu::PodajTypTowaru(int i) const
{
    const auto* w = Wiersz(i);
    return w ? w->TypTowaru : 0;
}
Currency TQORImportParagonu::PodajIlosc(int i) const
{
    const auto* w = Wiersz(i);
    return w ? w->Ilosc : Currency();
}
Currency TQORImportParagonu::PodajIloscDostepna(int i) const
{
    const auto* w = Wiersz(i);
    return w ? w->IloscDostepna : Currency();
}
int TQORImportParagonu::PodajStawke(int i) const
{
    const auto* w = Wiersz(i);
    return w ? w->Stawka : 0;
}
Currency TQORImportParagonu::PodajCeneNetto(int i) const
{
    const auto* w = Wiersz(i);
    return w ? w->CenaNetto : Currency();
}
Currency TQORImportParagonu::PodajBrutto(int i) const
{
    const auto* w = Wiersz(i);
    return w ? w->Brutto.Round(2) : Currency();
}
Currency TQORImportParagonu::PodajBruttoDostepne(int i) const
{
    const auto* w = Wiersz(i);
    return w ? w->BruttoDostepne.Round(2) : Currency();
}
Currency TQORImportParagonu::PodajZaplaconoWKasieDostepne(int i) const
{
    const auto* w = Wiersz(i);
    return w ? w->ZaplaconoWKasieDostepne.Round(2) : Currency();
}
Currency TQORImportParagonu::PodajCeneDet(int i) const
{
    const auto* w = Wiersz(i);
    return w ? w->CenaDet : Currency();
}
QString TQORImportParagonu::PodajDaneParagonu(int i) const
{
    const auto* w = Wiersz(i);
    return w ? w->DaneParagonu : QString();
}

// Tests the document type, the packaging document and the rate -1, but not the goods type or the
// sign; callers that need packaging add the TypTowaru test themselves.
bool TQORImportParagonu::CzyZwrotOpakowaniaDoWyboru(int i) const
{
    const auto* w = Wiersz(i);
    return w && Dokument->PodajTypDok() == TypFakturyDoParagonu && DokumentOpakowan != nullptr &&
           w->Stawka == -1;
}

// The stored mark is not enough: a row with a negative quantity reads as chosen only while it is
// open to choice, whatever Wybrana holds.
bool TQORImportParagonu::CzyWybrana(int i) const
{
    const auto* w = Wiersz(i);
    return w && w->Wybrana != 0 && (w->Ilosc >= Currency() || CzyZwrotOpakowaniaDoWyboru(i));
}

void TQORImportParagonu::UstawWybrana(int i, bool wybrana)
{
    if (Wiersz(i) == nullptr)
        return;
    TPozycjaImportuParagonu& w = DSPozycje[size_t(i)];
    // A request to mark is turned into unmarking here, so the row's old mark is lost too.
    // WyborPozycji is not consulted; Kliknij checks it first through CzyMoznaZaznaczyc.
    if (w.IloscDostepna <= Currency() && !CzyZwrotOpakowaniaDoWyboru(i))
        wybrana = false;
    w.Wybrana = wybrana ? 1 : 0;
}

bool TQORImportParagonu::CzyMoznaZaznaczyc(int i) const
{
    const auto* w = Wiersz(i);
    return w && WyborPozycji &&
           (w->Ilosc >= Currency() || (CzyZwrotOpakowaniaDoWyboru(i) && w->TypTowaru == TypOpakowania)) &&
           !Zero3(w->IloscDostepna);
}

bool TQORImportParagonu::Kliknij(int i, bool wybrana)
{
    if (!CzyMoznaZaznaczyc(i))
        return false;
    UstawWybrana(i, wybrana);
    return true;
}

void TQORImportParagonu::OdwrocZaznaczenia()
{
    if (!WyborPozycji)
        return;
    // Only lines a click could mark: a line with nothing available would go onto the document with no
    // quantity.
    for (int i = 0; i < PodajLiczbePozycji(); ++i)
        if (CzyMoznaZaznaczyc(i))
            DSPozycje[size_t(i)].Wybrana = DSPozycje[size_t(i)].Wybrana == 0 ? 1 : 0;
}

// Adds marks and takes none away: a row that fails the test keeps the mark it had.
void TQORImportParagonu::ZaznaczWszystkie()
{
    if (!WyborPozycji)
        return;
    for (int i = 0; i < PodajLiczbePozycji(); ++i) {
        TPozycjaImportuParagonu& w = DSPozycje[size_t(i)];
        if (w.IloscDostepna > Currency() || (CzyZwrotOpakowaniaDoWyboru(i) && w.TypTowaru == TypOpakowania))
            w.Wybrana = 1;
    }
}

void TQORImportParagonu::OdznaczWszystkie()
{
    if (!WyborPozycji)
        return;
    for (TPozycjaImportuParagonu& w : DSPozycje)
        w.Wybrana = 0;
}

bool TQORImportParagonu::CzyWGrupie(int i, TGrupaFiltraParagonu grupa, bool doPrzelaczania) const
{
    const auto* w = Wiersz(i);
    if (w == nullptr)
        return false;
    // Counting for display goes by the receipt's quantity, toggling by what is left. A line of 2
    // pieces with 0 left is counted in its group, yet a click on the box passes it by.
    const Currency x = doPrzelaczania ? w->IloscDostepna : w->Ilosc;
    const bool opakowanie = w->TypTowaru == TypOpakowania;
    const bool plus = doPrzelaczania ? x > Currency() : x >= Currency();
    switch (grupa) {
    case TGrupaFiltraParagonu::Towary:
        return plus && !opakowanie;
    case TGrupaFiltraParagonu::SprzedazOpakowan:
        return plus && opakowanie;
    case TGrupaFiltraParagonu::ZwrotOpakowan:
        return x < Currency() && opakowanie;
    }
    // Negative lines that are not packaging end up here, as they belong to no group.
    return false;
}

void TQORImportParagonu::PoliczGrupe(TGrupaFiltraParagonu grupa, int& zaznaczone, int& razem) const
{
    zaznaczone = 0;
    razem = 0;
    for (int i = 0; i < PodajLiczbePozycji(); ++i)
        if (CzyWGrupie(i, grupa, false)) {
            ++razem;
            if (DSPozycje[size_t(i)].Wybrana != 0)
                ++zaznaczone;
        }
}

void TQORImportParagonu::PrzelaczGrupe(TGrupaFiltraParagonu grupa)
{
    if (!WyborPozycji)
        return;
    int razem = 0;
    int zaznaczone = 0;
    for (int i = 0; i < PodajLiczbePozycji(); ++i)
        if (CzyWGrupie(i, grupa, true)) {
            ++razem;
            if (DSPozycje[size_t(i)].Wybrana != 0)
                ++zaznaczone;
        }
    if (razem == 0)
        return;
    // With 2 of 3 lines marked the click marks the third as well; with 3 of 3 it unmarks them.
    // Both loops must use the same toggle test, or the count would not match the rows changed.
    const int znak = zaznaczone < razem ? 1 : 0;
    for (int i = 0; i < PodajLiczbePozycji(); ++i)
        if (CzyWGrupie(i, grupa, true))
            DSPozycje[size_t(i)].Wybrana = znak;
}

Currency TQORImportParagonu::PodajRazem() const
{
    Currency suma;
    for (const TPozycjaImportuParagonu& w : DSPozycje)
        suma = (suma + w.Brutto).Round(2);
    return suma;
}

Currency TQORImportParagonu::PodajWybrane() const
{
    Currency suma;
    // A marked return enters the sum only when there is a packaging document to take it.
    for (const TPozycjaImportuParagonu& w : DSPozycje)
        if (w.Wybrana != 0 && (w.Ilosc >= Currency() || DokumentOpakowan != nullptr))
            suma = (suma + w.Brutto).Round(2);
    return suma;
}

// Sets the first marks without regard to WyborPozycji, overwriting earlier ones. Packaging follows
// parameter 231 for a return to a receipt and 230 for other targets; the value 2 of 230 also marks
// exempt returns when an invoice to a receipt has a packaging document.
void TQORImportParagonu::ZaznaczPozycjeDomyslnie()
{
    bool opakowania = false;
    bool zwrotyOpakowan = false;
    if (Dokument->PodajTypDok() == TypZwrotuDoParagonu) {
        opakowania = Parametr(231) != 0;
    } else {
        const int p230 = Parametr(230);
        opakowania = p230 != 0;
        zwrotyOpakowan =
            Dokument->PodajTypDok() == TypFakturyDoParagonu && DokumentOpakowan != nullptr && p230 == 2;
    }
    for (TPozycjaImportuParagonu& w : DSPozycje) {
        const bool jest = !Zero3(w.IloscDostepna);
        // This test must come before the packaging one: an exempt return has a nonzero quantity
        // left, so parameter value 1 would otherwise mark it along with sold packaging.
        if (PorownajLiczby(3, w.IloscDostepna, Currency()) < 0 && w.Stawka == -1)
            w.Wybrana = zwrotyOpakowan ? 1 : 0;
        else if (w.TypTowaru == TypOpakowania)
            w.Wybrana = opakowania && jest ? 1 : 0;
        else
            w.Wybrana = jest ? 1 : 0;
    }
}

bool TQORImportParagonu::RozbierzCechyParagonu(const QString& cechy, QString& czescP, QString& czescT)
{
    // Cuts the nine characters after the marker, then drops leading zeros:
    // "P:000000123T:000000045" gives "123" and "45". A text of zeros alone is returned whole, and
    // an absent marker gives an empty part.
    auto czesc = [&cechy](const QString& znacznik) {
        const qsizetype p = cechy.indexOf(znacznik);
        if (p < 0)
            return QString();
        const QString t = cechy.mid(p + znacznik.size(), 9);
        qsizetype n = 0;
        while (n < t.size() && t.at(n) == u'0')
            ++n;
        return n == t.size() ? t : t.mid(n);
    };
    czescP = czesc(QStringLiteral("P:"));
    czescT = czesc(QStringLiteral("T:"));
    return !czescP.isEmpty() || !czescT.isEmpty();
}
