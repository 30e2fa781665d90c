/*
 * Offers the payment kinds that apply to one document type and turns the chosen ones into tests on
 * the amount columns. Wypelnij has to run with the catalogue before there are kinds to choose
 * from, and a clone takes them over ready. PodajWarunekFormPlatDFDok then joins one test per
 * chosen kind with "or", so a document passes when at least one of them has an amount.
 */
#include "lists/QORWykLadWTle_Filtr_DokFormyPlatDF.h"

#include "config/DmQORWDWykazy.h"
#include "documents/NazwyOpcjiDokumentu.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "platform/korvel/MCfgParam.h"

#include <QStringList>

namespace
{
int Parametr(TDmQORWDWykazy* wykazy, int numer)
{
    TMCfgParam* p = wykazy->PodajParametr(numer, false);
    // A parameter that does not exist counts as 0, so its payment kind is not offered.
    return p ? p->GetAsInteger() : 0;
}

// The amount column of a payment kind, by document type.
QString KolumnaRodzaju(int rodzaj, bool raport)
{
    // The index is the kind, 1 to 7; kind 0 has no column and is worked out as a remainder by the
    // caller. In a report, kinds 1, 5, 6 and 7 share Kwota9.
    static const char* const Raport[] = {"",       "Kwota9", "Kwota8", "Kwota6",
                                         "Kwota7", "Kwota9", "Kwota9", "Kwota9"};
    static const char* const Paragon[] = {"",       "Kwota7",  "Kwota5",  "Kwota6",
                                          "Kwota4", "Kwota11", "Kwota10", "Kwota12"};
    return QString::fromLatin1(raport ? Raport[rodzaj] : Paragon[rodzaj]);
}
} // namespace

TQORWykLadWTle_Filtr_DokFormyPlatDF::TQORWykLadWTle_Filtr_DokFormyPlatDF(bool domyslnieWidoczny, int typDok)
    : TQORWykLadWTle_FiltrFormPlatnosci(domyslnieWidoczny), TypDok(typDok)
{
    // The list must start empty, since Wypelnij takes any entry as a sign that it has already run.
    Lista.Wyczysc();
}

TQORWykLadWTle_Filtr* TQORWykLadWTle_Filtr_DokFormyPlatDF::Klonuj() const
{
    auto* f = new TQORWykLadWTle_Filtr_DokFormyPlatDF(CzyDomyslnieWidoczny(), TypDok);
    // The list and the offered set must go together: with a filled list Wypelnij returns at once
    // and would not rebuild Oferowane, which the condition for kind 7 reads.
    f->Lista = Lista;
    f->Oferowane.CopySet(Oferowane);
    f->WybierzWszystkieGdyBrak();
    return f;
}

void TQORWykLadWTle_Filtr_DokFormyPlatDF::Wypelnij(TDmQORWDWykazy* wykazy)
{
    // Filling happens once. A null catalogue leaves the list empty, so a later call can still fill
    // it.
    if (Lista.PodajLiczbe() > 0 || wykazy == nullptr)
        return;
    Oferowane.Clear();
    if (TypDok == 53) {
        // Of the four kinds sharing Kwota9 only 7 is offered, so the same amount is not listed
        // twice.
        for (int r : {0, 4, 2, 3, 7})
            Oferowane.Add(r);
    } else {
        QString nazwa;
        // Only the existence of the name matters here; the text itself is not used.
        if (wykazy->PodajNazweDodatkowejFormyPlatnosci(nazwa))
            Oferowane.Add(6);
        if (Parametr(wykazy, 361) != 0)
            Oferowane.Add(4);
        if (Parametr(wykazy, 362) != 0)
            Oferowane.Add(2);
        if (Parametr(wykazy, 363) != 0)
            Oferowane.Add(3);
        if (Parametr(wykazy, 364) != 0)
            Oferowane.Add(1);
        for (int r : {0, 5, 7})
            Oferowane.Add(r);
    }
    Lista.Wyczysc();
    for (int r : Oferowane.Values())
        Lista.Dodaj(r, NazwaRodzajuPlatnosciDF(r, wykazy), true);
    WybierzWszystkieGdyBrak();
}

bool PodajWarunekFormPlatDFDok(const TQORWykLadWTle_ListaFiltrow& filtry, QString& warunek, bool dlaSklepow)
{
    const int n = filtry.ZnajdzRodzaj(10109);
    if (n < 0)
        return false;
    auto& f = static_cast<TQORWykLadWTle_Filtr_DokFormyPlatDF&>(*filtry.Podaj(n));
    f.WybierzWszystkieGdyBrak();
    const TQORListaWartosciDoWyboru& lista = f.PodajListe();
    if (!f.CzyOgraniczaWybor())
        return false;
    const QString p = dlaSklepow ? QStringLiteral("SD.") : QStringLiteral("D.");
    const bool raport = f.PodajTypDok() == 53;
    warunek += QStringLiteral("and   (");
    bool pierwszy = true;
    TMacSetOfIntegers wybrane;
    lista.PodajWybrane(wybrane);
    for (int rodzaj : wybrane.Values()) {
        // Keeps the index within the eight entries of the column tables.
        if (rodzaj < 0 || rodzaj > 7)
            continue;
        if (!pierwszy)
            warunek += QStringLiteral(" or\r\n       ");
        pierwszy = false;
        QString wyrazenie;
        // Kind 0 is what the other amounts leave of the total. With Razem 100 and the four amounts
        // adding up to 70, the remaining 30 makes the document match; if they add up to 100, it
        // does not.
        if (rodzaj == 0 && raport) {
            wyrazenie = p + QStringLiteral("Razem - (") + p + QStringLiteral("Kwota6 + ") + p +
                        QStringLiteral("Kwota7 + ") + p + QStringLiteral("Kwota8 + ") + p +
                        QStringLiteral("Kwota9)");
        } else if (rodzaj == 0) {
            // The seven columns are exactly those of kinds 1 to 7 in the receipt table, so a
            // change there has to be made here too.
            QStringList k;
            for (int i : {4, 5, 6, 7, 10, 11, 12})
                k << p + QStringLiteral("Kwota") + QString::number(i);
            wyrazenie =
                p + QStringLiteral("Zaplacono - (") + k.join(QStringLiteral(" + ")) + QLatin1Char(')');
        } else {
            // For example, a receipt filter offering only kinds 0, 5 and 7 tests kind 7 as Kwota12
            // + Kwota7 + Kwota5 + Kwota6 + Kwota4 + Kwota10; Kwota11 stays out, as kind 5 is
            // offered on its own.
            wyrazenie = p + KolumnaRodzaju(rodzaj, raport);
            // Kind 7 of a receipt also counts every kind the list does not offer on its own.
            if (rodzaj == 7 && !raport)
                for (int inny : {1, 2, 3, 4, 5, 6})
                    if (!f.PodajOferowane().Contains(inny))
                        wyrazenie += QStringLiteral(" + ") + p + KolumnaRodzaju(inny, false);
        }
        // The test is for a difference from zero, so negative amounts match as well.
        warunek += QLatin1Char('(') + wyrazenie + QStringLiteral(" <> 0.0)");
    }
    warunek += QStringLiteral(")\r\n");
    return true;
}
