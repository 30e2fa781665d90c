/*
 * Copies the chosen lines of a receipt onto the open document. Each line gets a goods type, a
 * target document and signed quantities, is checked against the lines already on that target, and
 * is then appended with its price and link text. After the loop the user is told of skipped lines,
 * and the header texts, discount and cash paid are updated. When no line was added the method
 * returns false and leaves the header untouched.
 */
#include "exchange/QORImportParagonu.h"

#include "documents/DmQORDokument.h"
#include "documents/DmQORPozycjeDok.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"

#include <map>

using namespace Qt::StringLiterals;

namespace WciaganieParagonu_detail
{
constexpr int ZnaczenieLinku = 11;
constexpr int DlugoscTekstu29 = 255;

// The search moves the document's current line, so a caller loses its selection: it ends on the
// match, or on the last line when nothing matches.
bool CzyJestNaDokumencie(TDmQORPozycjeDok& pozycje, const QString& dane)
{
    for (int i = 0; i < pozycje.PodajLiczbePozycji(); ++i) {
        pozycje.UstawPozycje(i);
        if (TxTools::Compare(pozycje.PodajTekstPozycji(ZnaczenieLinku), dane) == 0)
            return true;
    }
    return false;
}
} // namespace WciaganieParagonu_detail

using namespace WciaganieParagonu_detail;

bool TQORImportParagonu::WciagnijPozycje()
{
    const int typ = Dokument->PodajTypDok();
    const bool faktura = typ == TypFakturyDoParagonu;
    const bool reklamacja = typ == TypReklamacji;
    // The pointer is part of the condition, so the packaging document can be chosen below without
    // another null check.
    const bool doOpakowan = faktura && Dokument->CzyOpcja4() && DokumentOpakowan != nullptr;
    auto towar = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, PodajWykazy());
    towar->Nowy();
    std::map<int, int> typyTowarow;
    int pominiete = 0;
    bool wciagnieto = false;
    Currency zaplaconoWKasie;

    for (int i = 0; i < PodajLiczbePozycji(); ++i) {
        if (!CzyWybrana(i))
            continue;
        const TPozycjaImportuParagonu& w = DSPozycje[size_t(i)];
        // One goods record serves the whole loop and is reloaded only when the id changes, so
        // neighbouring lines with the same goods cost one load.
        auto wczytajTowar = [&] {
            if (towar->CzyNowy() || towar->PodajId() != w.TowId)
                towar->Wczytaj(w.TowId);
        };
        int typTowaru = w.TypTowaru;
        // Type 1 is taken from the line as it stands. For other types, unless the receipt comes
        // from the printer, the goods record decides, and the map keeps the answer for each goods
        // id.
        if (!ParagonZDrukarki && typTowaru != 1) {
            const auto t = typyTowarow.find(w.TowId);
            if (t != typyTowarow.end()) {
                typTowaru = t->second;
            } else {
                wczytajTowar();
                typTowaru = towar->PodajTypTowaru();
                typyTowarow[w.TowId] = typTowaru;
            }
        }
        // The sign comes from the line's original quantity, the amount from what is still
        // available. With Ilosc -3 and IloscDostepna -2, iloscPlus is 0 and iloscMinus is 2, which
        // gives -2 as the quantity further down.
        const bool plus = w.Ilosc >= Currency();
        const Currency iloscPlus = plus ? w.IloscDostepna : Currency();
        const Currency iloscMinus = plus ? Currency() : -w.IloscDostepna;

        // The duplicate check below must look at the same document the line would be added to, so
        // the target is settled first.
        TDmQORDokument* cel = doOpakowan && typTowaru == 1 && w.Stawka == -1 ? DokumentOpakowan : Dokument;
        TDmQORPozycjeDok& pozycje = *cel->PodajPozycje();
        if (CzyJestNaDokumencie(pozycje, w.DaneParagonu)) {
            ++pominiete;
            continue;
        }
        // Counted only for lines that go over, so that importing a receipt again does not pay it twice.
        zaplaconoWKasie = (zaplaconoWKasie + w.ZaplaconoWKasieDostepne).Round(2);
        wciagnieto = true;

        // The goods may not be loaded yet: type 1, printer receipts and types found in the map all
        // pass the lookup above without loading.
        wczytajTowar();
        pozycje.DodajPozycje(w.TowId);
        pozycje.UstawTypPoz(faktura || reklamacja ? 0 : 1);
        pozycje.UstawTowar(*towar, Dokument->PodajMagId());
        pozycje.UstawTypTowaru(typTowaru);
        pozycje.UstawStawke(w.Stawka);
        pozycje.UstawCeneDet(w.CenaDet);
        pozycje.UstawPoziomCenICeneDomyslna(w.PoziomCen, w.CenaDomyslna);
        const Currency wartosc = ObliczNetto(w.Stawka, w.BruttoDostepne);
        const Currency ilosc = iloscPlus - iloscMinus;
        // The price is worked back from the net value: -20.00 over a quantity of -2 gives 10.00. A
        // zero quantity gets a zero price instead of a division by zero.
        const Currency cena = ilosc.IsZero() ? Currency() : wartosc / ilosc;
        pozycje.UstawCeneIWartosc(cena, wartosc, iloscPlus, Currency(), iloscMinus);
        // This is the text CzyJestNaDokumencie compares, so without it a repeated import would add
        // the line again.
        pozycje.UstawTekstPozycji(ZnaczenieLinku, w.DaneParagonu);
        pozycje.UstawTekstPozycji(0, w.Komentarz1);
        pozycje.UstawTekstPozycji(13, w.Komentarz2);
    }
    towar.reset();

    if (pominiete > 0)
        TxTools::MsgBox(u"Pominiętych pozycji: "_s + QString::number(pominiete) +
                            u".\nPozycje te są już wciągnięte na dokument."_s,
                        u"Pozycje już na dokumencie"_s, 0x30);
    if (!wciagnieto) {
        const QString sekcja = u"QorWyDok_FQorImPg"_s;
        TxTools::MsgBox(
            TMLgTools::GetString(
                sekcja, u"TxToolsMsgBox"_s,
                u"Nie ma ani jednej pozycji paragonu, którą możnaby wciągnąć na dokument!"_s),
            TMLgTools::GetString(sekcja, u"TxToolsMsgBox_00001"_s, u"Wciąganie paragonu na dokument"_s),
            0x30);
        return false;
    }

    const QString numery = NumeryParagonow.trimmed();
    if (!numery.isEmpty() && !(reklamacja && ParagonZDrukarki)) {
        QString tekst = Dokument->PodajTekst(29).trimmed();
        // After a partly skipped import the numbers may already be in the text, so they are added
        // only when missing. When nothing was skipped they are appended without that check.
        if (pominiete == 0 || !TxTools::ContainsStr(tekst, numery)) {
            if (!tekst.isEmpty())
                tekst += u", "_s;
            tekst += numery;
            // The cut leaves room for the dots: a text of 300 characters keeps at most 252 and
            // ends up no longer than 255.
            if (tekst.size() > DlugoscTekstu29)
                tekst = tekst.left(DlugoscTekstu29 - 3).trimmed() + u"..."_s;
            Dokument->UstawTekst(29, tekst);
        }
    }
    if (!reklamacja)
        Dokument->UstawTekst(33, ZbudujOpisKarty(Karta));
    if (ParagonZDrukarki && (faktura || reklamacja))
        Dokument->UstawRabatProc(RabatProc);
    // The sum is added to what the document already holds, so several receipts drawn onto one
    // invoice accumulate.
    if (faktura && zaplaconoWKasie > Currency())
        Dokument->UstawZaplaconoWKasie((Dokument->PodajZaplaconoWKasie() + zaplaconoWKasie).Round(2));
    return true;
}
