/*
 * Fits the general document window to the type of document its list holds: columns, filter
 * captions, window title, settings key and the names of stored ranges. The type number is not kept
 * in the window; methods ask PodajListeTypu for it when they need it. DopasujDoTypu is called from
 * the base's Zbuduj after the base has set up columns and filters, so it may retitle what is there
 * or add to it. The other overrides refresh captions or answer questions of the base.
 */
#include "documents/ui/FmQORWykazDokumentow.h"

#include "documents/DmQORListaDokumentow.h"
#include "documents/QORParagonyDoFaktury.h"
#include "documents/SkrotyTypowDokumentu.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MHeader.h"

#include <QComboBox>
#include <QLabel>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace FmQORWykazDokumentow_detail
{

// The id is read as Latin-1, but the default goes on as UTF-8 bytes, so only the default may hold
// Polish letters.
QString Tekst(const char* id, const char* domyslny)
{
    return TFmQORWykazDokumentowBase::TekstOkna(QString::fromLatin1(id), domyslny);
}

bool Jeden(int typ, std::initializer_list<int> typy)
{
    for (int t : typy)
        if (t == typ)
            return true;
    return false;
}

// Turns an empty set into a null pointer, so SkrotTypuDokumentu gets either a set with values or
// none. The pointer refers to the caller's set and must not outlive it.
const TMacSetOfIntegers* Niepusty(TMacSetOfIntegers& zbior)
{
    return zbior.GetIsEmpty() ? nullptr : &zbior;
}

} // namespace FmQORWykazDokumentow_detail

namespace wt = FmQORWykazDokumentow_detail;

TFmQORWykazDokumentow::TFmQORWykazDokumentow(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazDokumentowBase(owner, lista, tryb)
{
}

void TFmQORWykazDokumentow::DopasujDoTypu()
{
    const int typ = PodajListeTypu().PodajTypDokListy();
    TMSections& sekcje = Header->GetSections();
    const auto prawo = Qt::AlignRight | Qt::AlignBottom;
    // Finds the section or adds it, then sets every property again, so a column that already
    // existed ends up the same as a new one.
    auto sekcja = [&](const QString& nazwa, const QString& tytul) {
        TMSection* s = sekcje.Find(nazwa);
        if (!s)
            s = sekcje.Add(nazwa, tytul, 100);
        s->SetTitle(tytul);
        s->SetWidth(100);
        s->SetAlignment(prawo);
        s->SetVisible(true);
    };
    if (typ == 21) {
        sekcja(u"NrParagonu"_s, wt::Tekst("NrPar", "Nr par"));
        sekcja(u"NrZmiany"_s, wt::Tekst("NrZmiany", "Nr zmiany"));
    }
    if (CzyFiltrFakturowania() && wt::Jeden(typ, {33, 34, 31, 32, 36, 37, 39})) {
        LblFiltrZafakt2->setText(wt::Tekst("Powiazanie", "Powiązanie"));
        LblFiltrZafakt2->adjustSize();
        // Drops the three invoicing entries the base put in. With the combo empty, the first entry
        // added becomes the current one.
        CbFiltrFakturowanie->clear();
        CbFiltrFakturowanie->addItems({wt::Tekst("Wszystkie", "wszystkie"), wt::Tekst("Luzne", "luźne"),
                                       wt::Tekst("ZDokMagazyn", "z dok. magazyn.")});
    }
    // The two types mirror each other: for 11 the existing column is the starting warehouse and
    // the added one the final, for 12 the other way round. The column is added without a lookup,
    // which relies on Zbuduj doing its work once.
    if (typ == 11 || typ == 12) {
        const QString poczatkowy = wt::Tekst("MagazynPoczatkowy", "Magazyn początkowy");
        const QString koncowy = wt::Tekst("MagazynKoncowy", "Magazyn końcowy");
        if (TMSection* s = sekcje.Find(u"NazwaMagazynu"_s))
            s->SetTitle(typ == 11 ? poczatkowy : koncowy);
        sekcje.Add(u"NazwaMagazynPoczKon"_s, typ == 11 ? koncowy : poczatkowy, 160);
    }
}

TDmQORListaDokumentow& TFmQORWykazDokumentow::PodajListeTypu() const
{
    // The cast is unchecked, so the window must be created with a TDmQORListaDokumentow.
    return *static_cast<TDmQORListaDokumentow*>(PodajListe());
}

QString TFmQORWykazDokumentow::PodajKluczWykazu()
{
    return u"Dokumenty/"_s + SkrotTypuDokumentu(PodajListeTypu().PodajTypDokListy());
}

void TFmQORWykazDokumentow::UstawTytulOkna(bool wczytano)
{
    if (!wczytano) {
        setWindowTitle(wt::Tekst("Caption", "Dokumenty"));
        return;
    }
    TDmQORListaDokumentow& lista = PodajListeTypu();
    const int typ = lista.PodajTypDokListy();
    QString tytul = lista.Tytul;
    // A title set on the list wins; only without one is it put together from the mode's text and
    // the type's short name.
    if (tytul.isEmpty()) {
        tytul = TekstTrybu() + u' ' +
                SkrotTypuDokumentu(typ, wt::Niepusty(lista.WartosciOpcji1()),
                                   wt::Niepusty(lista.WartosciOpcji3()));
    }
    tytul += wt::Tekst("AZnaleziono", " / znaleziono: ") + QString::number(lista.PodajIlosc());
    // Receipts offered for an invoice go back only to the earliest date the invoice admits.
    const TDateTime od = lista.ParagonyDoFaktury().CzyUstawione() ? lista.ParagonyDoFaktury().PodajDateOd()
                         : lista.FakturaDoParagonow() != nullptr
                             ? TQORZakresParagonowDoFaktury{lista.FakturaDoParagonow()}.PodajDateOd()
                             : TDateTime();
    // The list's own receipt range comes first, then the one worked out from the invoice. A value
    // below 0.1 counts as no date and adds nothing to the title.
    if (od.Value() >= 0.1)
        tytul += wt::Tekst("AOdDnia", " (Od dnia: ") + TdtTools::ToString(od, TdtTools::dtfMessage) + u')';
    setWindowTitle(tytul);
    LblFiltrMagazyn2->setText(typ == 11   ? wt::Tekst("MagPoczatkowy", "Mag. początkowy:")
                              : typ == 12 ? wt::Tekst("MagKoncowy", "Mag. końcowy:")
                                          : wt::Tekst("LblFiltrMagazyn2Caption", "Magazyn:"));
    // The label is placed by hand, not by a layout, so it has to be resized to its new text.
    LblFiltrMagazyn2->adjustSize();
}

bool TFmQORWykazDokumentow::DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz)
{
    // The base runs first because it receives the same three strings; the subtitle set afterwards
    // is the one that stays.
    const bool wynik = TFmQORWykazDokumentowBase::DaneDoWydruku(tytul, podtytul, klucz);
    podtytul =
        wt::Tekst("APodtytul", "Dokumenty typu: ") + SkrotTypuDokumentu(PodajListeTypu().PodajTypDokListy());
    return wynik;
}

QString TFmQORWykazDokumentow::PodajNazweZakresu()
{
    TDmQORListaDokumentow& lista = PodajListeTypu();
    const int typ = lista.PodajTypDokListy();
    // For type 8 the emptiness test comes before GetValues(0), so the first value is read only
    // from a set that has one.
    if (wt::Jeden(typ, {21, 28, 53, 54, 75, 76}) ||
        (typ == 8 && !lista.WartosciOpcji3().GetIsEmpty() && lista.WartosciOpcji3().GetValues(0) == 0))
        return u"DokumentyDF"_s;
    if (typ == 982)
        return u"DokZMobilnegoMag"_s;
    if (typ == 998)
        return u"WzorceDokumentow"_s;
    return TFmQORWykazDokumentowBase::PodajNazweZakresu();
}

QString TFmQORWykazDokumentow::PodajNazweZakresuDod()
{
    // The type number keeps the ranges of different types apart: type 21 uses DataDod_21.
    return u"DataDod_"_s + QString::number(PodajListeTypu().PodajTypDokListy());
}

QString TFmQORWykazDokumentow::PodajNazweZakresuPom()
{
    return u"DataPom_"_s + QString::number(PodajListeTypu().PodajTypDokListy());
}

bool TFmQORWykazDokumentow::CzyFiltrBlokad()
{
    return PodajListeTypu().CzyKolumnaBlokady();
}
