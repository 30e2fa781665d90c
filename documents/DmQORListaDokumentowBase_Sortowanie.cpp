#include "documents/DmQORListaDokumentowBase.h"
#include "platform/korvel/MacSetOfIntegers.h"

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentowBase_Sortowanie_detail
{

bool TaSamaNazwa(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool Jest(const QString& naglowek)
{
    return !naglowek.trimmed().isEmpty();
}

} // namespace DmQORListaDokumentowBase_Sortowanie_detail

bool TDmQORListaDokumentowBase::SprawdzPoleSortowania(QString& nazwa)
{
    using namespace DmQORListaDokumentowBase_Sortowanie_detail;
    QString doZaplaty, zaplacono, doZaplatyPodatek, zaplaconoPodatek;
    RozliczeniaKolumny(doZaplaty, zaplacono);
    RozliczeniaKolumnyVAT(doZaplatyPodatek, zaplaconoPodatek);
    QString przych, rozch, netto, brutto, nettoDet, bruttoDet, vat;
    bool odlicz = false;
    WidoczneKolumnyKwot(false, przych, rozch, netto, brutto, nettoDet, bruttoDet, vat, odlicz);
    QString nettoMag, bruttoMag, rabatProc, rabatCal, marzaProc, marzaKwot;
    WidoczneKolumnyMag(false, nettoMag, bruttoMag);
    WidoczneKolumnyRabatu(false, rabatProc, rabatCal);
    WidoczneKolumnyMarzy(false, marzaProc, marzaKwot);
    bool ukryta = false;
    // A caption that is given counts as shown even when the list reports the column hidden.
    bool opcje[8];
    for (int i = 0; i < 8; ++i)
        opcje[i] = Jest(NazwaOpcji(i + 1, ukryta));
    const bool razem = Jest(NazwaRazem(ukryta));
    QString dataDod, dataPom, dniDoKonca, dniWIle;
    WidoczneKolumnyDat(false, dataDod, dataPom);
    const bool terminPlat = CzyKolumnaTerminuPlat(false);
    WidoczneKolumnyDni(false, dniDoKonca, dniWIle);
    int typAutora = 0;
    const bool kasjer = PodajTypDokumentuAutora(typAutora);

    struct TRegula {
        const char* Nazwa;
        int Kolumna;
        bool Warunek;
    };
    const TRegula reguly[] = {
        {"DokId", -1, true},
        {"SklepDokId", -1, true},
        {"NrSklepu", -1, CzySklepowe()},
        {"Autor", 1, true},
        {"NazwaKontaBankowego", 69, true},
        {"NazwaBanku", 71, true},
        {"AdresBanku", 72, true},
        {"NumerKontaBankowego", 70, true},
        {"Data", -1, true},
        {"Zmiana", 2, true},
        {"NrDok", -1, true},
        {"NazwaKasy", 26, true},
        {"NumerKasy", 27, true},
        {"NazwaKontrahenta", 28, true},
        {"NIPKontrahenta", 29, true},
        {"CharakterKontrahenta", 30, true},
        {"SkrotKontrahenta", 52, true},
        {"BankKontrahenta", 54, true},
        {"KontoKontrahenta", 55, true},
        {"NazwaMagazynu", 53, true},
        {"NazwaMagazynPoczKon", 67, true},
        {"NazwaPlatnika", 57, true},
        {"NIPPlatnika", 58, true},
        {"DoZaplaty", 7, Jest(doZaplaty)},
        {"Zaplacono", 8, Jest(zaplacono)},
        {"Pozostalo", 9, Jest(doZaplaty) && Jest(zaplacono)},
        {"DoZaplatyPodatek", 65, Jest(doZaplatyPodatek)},
        {"ZaplaconoPodatek", 63, Jest(zaplaconoPodatek)},
        {"PrzychBrutto", 12, Jest(przych)},
        {"RozchBrutto", 13, Jest(rozch)},
        {"Netto", 14, Jest(netto)},
        {"Brutto", 15, Jest(brutto)},
        {"NettoDet", 16, Jest(nettoDet)},
        {"BruttoDet", 17, Jest(bruttoDet)},
        {"NettoMag", 18, Jest(nettoMag)},
        {"BruttoMag", 19, Jest(bruttoMag)},
        {"Vat", 21, Jest(vat)},
        {"RabatProc", 22, Jest(rabatProc)},
        {"RabatCalosciowy", 23, Jest(rabatCal)},
        {"MarzaKwot", 25, Jest(marzaKwot)},
        {"Opcja1", -1, opcje[0]},
        {"Opcja2", -1, opcje[1]},
        {"Opcja3", -1, opcje[2]},
        {"Opcja4", -1, opcje[3]},
        {"Opcja5", -1, opcje[4]},
        {"Opcja6", -1, opcje[5]},
        {"Opcja7", -1, opcje[6]},
        {"Opcja8", -1, opcje[7]},
        {"Razem", 20, razem},
        {"DataDod", 4, Jest(dataDod)},
        {"DataPom", 5, Jest(dataPom)},
        {"TerminPlat", 6, terminPlat},
        {"Kasjer", 32, kasjer},
        {"NrFaktury", 46, true},
        {"DniDoZakRekl", 47, Jest(dniDoKonca)},
        {"WIleDniZakRekl", 48, Jest(dniWIle)},
    };
    for (const TRegula& r : reguly) {
        const QString nazwaReguly = QLatin1String(r.Nazwa);
        if (!TaSamaNazwa(nazwa, nazwaReguly) || (r.Kolumna >= 0 && !CzyKolumna(r.Kolumna)) || !r.Warunek)
            continue;
        // The invoice number is asked for only once its name and column have matched.
        if (r.Kolumna == 46 && !CzyNrFaktury())
            continue;
        nazwa = nazwaReguly;
        return true;
    }
    for (int n = 1; n <= 254; ++n) {
        if (!ZnaczeniaTekstow.Zawiera(n) || !Jest(NazwaTekstu(n, ukryta)))
            continue;
        const QString pole = u"Tekst"_s + QString::number(n);
        if (TaSamaNazwa(nazwa, pole)) {
            nazwa = pole;
            return true;
        }
    }
    bool flaga = false;
    QString wyrazenie, nazwa2, pole, naglowek;
    int kolumna = -1;
    for (int i = 0; KwotaDod(i, flaga, wyrazenie, nazwa2, pole, naglowek, kolumna); ++i) {
        if (CzyKolumna(kolumna) && TaSamaNazwa(nazwa, pole)) {
            nazwa = pole;
            return true;
        }
    }
    TMacSetOfIntegers typy(100);
    TKolumnaPowiazana opis;
    for (int j = 0; PodajKolumnyPowiazane(j, false, opis, typy); ++j) {
        if (opis.Dostepna && CzyKolumna(opis.Kolumna) && TaSamaNazwa(nazwa, opis.Pole)) {
            nazwa = opis.Pole;
            return true;
        }
    }
    return false;
}

bool TDmQORListaDokumentowBase::CzyPoleSortowania(const QString& nazwa)
{
    QString kopia = nazwa;
    return SprawdzPoleSortowania(kopia);
}

void TDmQORListaDokumentowBase::UstawPoleSortowania(const QString& nazwa)
{
    QString przycieta = nazwa.trimmed();
    if (przycieta.compare(PoleSortowania.trimmed(), Qt::CaseInsensitive) == 0)
        return;
    // The accepted name is kept in the list's own spelling; a refusal keeps the sort field.
    if (przycieta.isEmpty() || SprawdzPoleSortowania(przycieta))
        PoleSortowania = przycieta;
}
