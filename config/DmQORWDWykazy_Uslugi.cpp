// Services of the configuration module that depend on the settings or on the logged-in user: the goods
// buffer, the shop number, the user's warehouses and shops, pictures and element icons, the latest opening
// balance.

#include "config/DmQORWDWykazy.h"
#include "platform/qordb/OdczytOgraniczen.h"

#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORBuforTowarow.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QUrl>

namespace DmQORWDWykazy_Uslugi_detail
{

const QString Sekcja = QStringLiteral("QorWyDok_DQorWDWy");

// Links of a user to the shops it supervises.
constexpr int RodzajPowiazaniaSklepOpiekuna = 2002;

// Pictures of element kinds and states, in the order of the module's picture list.
const char* const NazwyObrazowElementow[] = {
    "ElementUsuniety",
    "ElementDodawany",
    "Uzytkownik",
    "UzytkownikBiezacy",
    "Uprawnienie",
    "Asortyment",
    "AsortymentOtwarty",
    "AsortymentZawartosc",
    "Towar",
    "Opakowanie",
    "Usluga",
    "PrePaid",
    "JednostkaMiary",
    "Magazyn",
    "KodWazony",
    "Kontrahent",
    "Dokument",
    "Kasa",
    "Waga",
    "Talvoprint",
    "ParametrLista",
    "ParametrZakres",
    "Kategoria",
    "GrupaTowarowa",
    "Receptura",
    "Sprawdzarka",
    "Waluta",
    "ZmianaCeny",
    "PolitykaCenowa",
    "Licznik",
    "Artykul",
    "BlokadaBrak",
    "BlokadaWylacznosc",
    "BlokadaCalkowita",
    "Partia",
    "RegulaPunktowa",
    "PlatnoscNiemozliwa",
    "PlatnoscPrzeterminowana",
    "TypOsobyFizycznej",
    "ZgodaOsobyFizycznej",
    "GlownyTowar",
    "Zoom",
};

// A plain badge per picture: a coloured disc with the initials of its name. The two state pictures are drawn
// as overlays (a cross and a plus in a corner) so that they read over any kind picture.
QPixmap NarysujObraz(int indeks, const QString& nazwa)
{
    // Kind pictures and overlays share this size, so UstawObrazElementu can lay one over the other
    // at (0, 0) without scaling, and the mark falls in the lower right corner.
    constexpr int rozmiar = 33;
    QPixmap obraz(rozmiar, rozmiar);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    if (nazwa == QLatin1String("ElementUsuniety") || nazwa == QLatin1String("ElementDodawany")) {
        const bool usuniety = nazwa == QLatin1String("ElementUsuniety");
        p.setPen(QPen(usuniety ? Qt::red : QColor(0, 150, 0), 3));
        const QRect rog(rozmiar - 13, rozmiar - 13, 10, 10);
        if (usuniety) {
            p.drawLine(rog.topLeft(), rog.bottomRight());
            p.drawLine(rog.topRight(), rog.bottomLeft());
        } else {
            p.drawLine(rog.center().x(), rog.top(), rog.center().x(), rog.bottom());
            p.drawLine(rog.left(), rog.center().y(), rog.right(), rog.center().y());
        }
        return obraz;
    }
    if (nazwa == QLatin1String("Zoom")) {
        // The text search's magnifier: a lens and its handle.
        p.setPen(QPen(QColor(60, 60, 60), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QRectF(4, 4, 17, 17));
        p.drawLine(QPointF(19, 19), QPointF(rozmiar - 4, rozmiar - 4));
        return obraz;
    }
    p.setPen(Qt::NoPen);
    // Since 37 and 360 have no common factor, no two pictures of the list share a hue: index 2
    // gives 74, index 10 gives 370 % 360 = 10. Moving a name in the list changes its colour.
    p.setBrush(QColor::fromHsv((indeks * 37) % 360, 140, 200));
    p.drawEllipse(2, 2, rozmiar - 4, rozmiar - 4);
    QString inicjaly;
    // At most two capitals are taken: PrePaid gives PP, Towar just T. Uzytkownik and Usluga both
    // give U, so only the colour tells these apart.
    for (QChar z : nazwa)
        if (z.isUpper() && inicjaly.size() < 2)
            inicjaly += z;
    QFont czcionka = p.font();
    czcionka.setPixelSize(12);
    czcionka.setBold(true);
    p.setFont(czcionka);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, rozmiar, rozmiar), Qt::AlignCenter, inicjaly);
    return obraz;
}

} // namespace DmQORWDWykazy_Uslugi_detail

// --- Goods buffer
// ----------------------------------------------------------------------------------------------

void TDmQORWDWykazy::WczytajBuforTowarowWPostepie(TPostep* postep, bool zmiany, bool* wynik)
{
    if (postep != nullptr)
        postep->UstawTekst1(zmiany ? TMLgTools::GetString(DmQORWDWykazy_Uslugi_detail::Sekcja,
                                                          QStringLiteral("AFmProgrUstawTek_00001"),
                                                          QStringLiteral("Odświeżanie bufora towarów"))
                                   : TMLgTools::GetString(DmQORWDWykazy_Uslugi_detail::Sekcja,
                                                          QStringLiteral("AFmProgrUstawTek"),
                                                          QStringLiteral("Ładowanie bufora towarów")));
    // The buffer reports its progress here; stopping ends its load through the silent abort.
    auto pokaz = [postep](int procent, const QString& tekst) {
        // With no progress object there is nothing to show and no stop request to read, so such a
        // load cannot be cut short from here.
        if (postep == nullptr)
            return;
        postep->UstawTekst2(tekst);
        postep->UstawProcent(procent);
        // The callback returns nothing, so an exception is its way to stop the load; *wynik then
        // stays as the caller set it.
        if (postep->CzyPrzerwac())
            throw EQORPrzerwanie();
    };
    // Only the full load takes the sort order, which WczytajBuforTowarow must have put into
    // SortowanieBufora beforehand. The wynik pointer is written without a check, so it must not be
    // null.
    if (zmiany)
        *wynik = BuforTowarow->WczytajZmiany(pokaz);
    else
        *wynik = BuforTowarow->WczytajWszystko(SortowanieBufora, pokaz);
}

void TDmQORWDWykazy::WczytajBuforTowarow(bool zPostepem, int sortowanie)
{
    SortowanieBufora = sortowanie;
    bool wynik = false;
    if (!zPostepem) {
        WczytajBuforTowarowWPostepie(nullptr, false, &wynik);
        return;
    }
    // A false answer from WykonajZPostepem becomes EQORPrzerwanie, so a caller that gets control
    // back normally knows the run was not given up.
    if (!WykonajZPostepem(this, true, nullptr,
                          [&](TPostep& postep) { WczytajBuforTowarowWPostepie(&postep, false, &wynik); }))
        throw EQORPrzerwanie();
}

bool TDmQORWDWykazy::OdswiezBuforTowarow(bool zPostepem)
{
    bool wynik = false;
    if (!zPostepem) {
        WczytajBuforTowarowWPostepie(nullptr, true, &wynik);
        return wynik;
    }
    if (!WykonajZPostepem(this, true, nullptr,
                          [&](TPostep& postep) { WczytajBuforTowarowWPostepie(&postep, true, &wynik); }))
        throw EQORPrzerwanie();
    return true;
}

// --- Shop and role
// ---------------------------------------------------------------------------------------------

bool TDmQORWDWykazy::PodajNumerSklepu(int& numerSklepu, int& liczbaSklepow, bool wymagany) const
{
    // Asked by every contractor a run saves: the parameter is found once.
    numerSklepu = qMax(0, PodajParametr(397)->GetAsInteger());
    // Both outputs are set before the number is judged, so the shop count is there even when the
    // answer is false.
    liczbaSklepow = Rola.LiczbaSklepow;
    if (numerSklepu > 0)
        return true;
    // A negative setting was raised to 0, so -1 and 0 both end here as no number: an exception
    // when it is required, false otherwise.
    if (wymagany)
        throw EQORWDError(2863);
    return false;
}

bool TDmQORWDWykazy::PodajNumerSklepu(int& numerSklepu, bool wymagany) const
{
    int liczbaSklepow = 0;
    return PodajNumerSklepu(numerSklepu, liczbaSklepow, wymagany);
}

bool TDmQORWDWykazy::CzyCentralneCenniki() const
{
    return CzyCentrala(false);
}

bool TDmQORWDWykazy::CzySerwisCennikow()
{
    return CzyCentralneCenniki() && !PodajParametr(484)->GetAsString().trimmed().isEmpty();
}

bool TDmQORWDWykazy::CzyRaportyWWW() const
{
    return CzyCentrala(false) || CzyZdalneZarzadzanieCenami();
}

bool TDmQORWDWykazy::CzyInwentaryzacjaMobilna()
{
    // Only the value 2 switches this off; 0, 1 or another number leaves it on.
    return PodajParametr(589)->GetAsInteger() != 2;
}

bool TDmQORWDWykazy::CzyNormalizowacKody28() const
{
    // Asked of the database object on each call, not kept here. A missing entry means no, and so
    // does text that is no number, because toInt gives 0 for it.
    const std::optional<QString> wartosc = Baza->WczytajWartoscKonfiguracji(
        QStringLiteral("ParametryZewn"), QStringLiteral("NormalizowacKody28"));
    return wartosc && wartosc->trimmed().toInt() != 0;
}

// --- Warehouses and shops of the user
// ----------------------------------------------------------------------------

bool TDmQORWDWykazy::CzyPrzydzialUzytkownikowDoMagazynow() const
{
    return OgraniczenieZKonfiguracji(Baza, QStringLiteral("Wykazy"), *ParametrWgNumeru(58), 1) != 0;
}

bool TDmQORWDWykazy::CzyMagazynUzytkownika(int magId) const
{
    // An empty list is no ban: a user without assigned warehouses may use them all, so magId is
    // not even compared.
    if (!CzyPrzydzialUzytkownikowDoMagazynow() || Baza->GetIleMagazynowUzytkownika() <= 0)
        return true;
    for (int i = 0; i < Baza->GetIleMagazynowUzytkownika(); ++i)
        if (Baza->GetMagazynyUzytkownika(i) == magId)
            return true;
    return false;
}

int TDmQORWDWykazy::PodajDomyslnyMagazynUzytkownika(bool docelowyMM) const
{
    const int domyslny = ParametrWgNumeru(docelowyMM ? 29 : 28)->GetAsInteger();
    const int ile = Baza->GetIleMagazynowUzytkownika();
    if (!CzyPrzydzialUzytkownikowDoMagazynow() || ile <= 0)
        return domyslny;
    // The configured default wins wherever it stands on the user's list: default 3 with list 5, 3
    // gives 3. With list 5, 7 it gives way to the first entry, 5, which exists because an empty
    // list has already returned.
    for (int i = 0; i < ile; ++i)
        if (Baza->GetMagazynyUzytkownika(i) == domyslny)
            return domyslny;
    return Baza->GetMagazynyUzytkownika(0);
}

bool TDmQORWDWykazy::PodajMagazynyUzytkownika(TMacSetOfIntegers* magazyny) const
{
    // The answer tells whether the user is limited and must be read together with the set: an
    // empty set with true means no warehouse at all, not every one.
    const bool ograniczony =
        CzyPrzydzialUzytkownikowDoMagazynow() && Baza->GetIleMagazynowUzytkownika() > 0;
    // The warehouses themselves are read only for a caller that wants the set.
    if (magazyny == nullptr)
        return ograniczony;
    TMacSetOfIntegers wszystkie;
    TKMQuery zapytanie;
    Baza->PowiazQuery(zapytanie);
    zapytanie.SetForwardOnly(true);
    zapytanie.SetSQL(QStringLiteral("select MagId from Magazyn order by MagId"));
    for (zapytanie.Open(); !zapytanie.GetEof(); zapytanie.Next())
        wszystkie.Add(zapytanie.FieldByName(QStringLiteral("MagId")).GetAsInteger());
    // Cleared only after the read, so a failing query leaves the caller's set as it was. For a
    // limited user with warehouses 1, 2, 3 and assignments 2 and 9, the set becomes 2 alone.
    magazyny->Clear();
    if (ograniczony) {
        // An assignment to a warehouse that no longer exists gives the user nothing.
        for (int i = 0; i < Baza->GetIleMagazynowUzytkownika(); ++i)
            if (wszystkie.Contains(Baza->GetMagazynyUzytkownika(i)))
                magazyny->Add(Baza->GetMagazynyUzytkownika(i));
    } else {
        *magazyny = wszystkie;
    }
    return ograniczony;
}

bool TDmQORWDWykazy::PodajSklepyOpiekuna(TMacSetOfIntegers* sklepy) const
{
    // Cleared up front, so a user who is no supervisor, or has no row in Uzytkownik, leaves the
    // caller with an empty set.
    if (sklepy != nullptr)
        sklepy->Clear();
    TKMQuery zapytanie;
    Baza->PowiazQuery(zapytanie);
    zapytanie.SetForwardOnly(true);
    zapytanie.SetSQL(QStringLiteral("select Opiekun from Uzytkownik where UzId = :UzId"));
    zapytanie.ParamByName(QStringLiteral("UzId")).SetAsInteger(Baza->GetUzId());
    zapytanie.Open();
    const bool opiekun =
        !zapytanie.GetEof() && zapytanie.FieldByName(QStringLiteral("Opiekun")).GetAsInteger() != 0;
    // The same query object runs the second statement, so the first result is closed before its
    // SQL is replaced.
    zapytanie.Close();
    if (!opiekun)
        return false;
    if (sklepy != nullptr) {
        zapytanie.SetSQL(
            QStringLiteral("select Id from PowiazanieUz where UzId = :UzId and RodzajPow = :Rodzaj "
                           "order by Id"));
        zapytanie.ParamByName(QStringLiteral("UzId")).SetAsInteger(Baza->GetUzId());
        zapytanie.ParamByName(QStringLiteral("Rodzaj"))
            .SetAsInteger(DmQORWDWykazy_Uslugi_detail::RodzajPowiazaniaSklepOpiekuna);
        for (zapytanie.Open(); !zapytanie.GetEof(); zapytanie.Next())
            sklepy->Add(zapytanie.FieldByName(QStringLiteral("Id")).GetAsInteger());
    }
    // True says that the user is a supervisor, not that shops were found; the set may still be
    // empty.
    return true;
}

// --- Pictures
// --------------------------------------------------------------------------------------------------

bool TDmQORWDWykazy::PodajKatalogZdjec(int rodzaj, QString* katalog) const
{
    if (katalog != nullptr)
        katalog->clear();
    // The folder of each kind of pictures is set per database on the installation; the database name is
    // encoded because an SQLite name is a path, whose slashes would split the settings key.
    auto ustawienia = Ustawienia::Instalacji();
    // One multi-argument arg(): the encoded name holds '%' markers that a second arg() would fill.
    const QString klucz =
        QStringLiteral("KatalogiZdjec/%1/Rodzaj%2")
            .arg(QString::fromLatin1(QUrl::toPercentEncoding(Baza->GetNazwaBazy())), QString::number(rodzaj));
    // For database db/sklep.sqlite and kind 3 the key is KatalogiZdjec/db%2Fsklep.sqlite/Rodzaj3.
    // A missing key reads as empty text and so counts as no folder.
    const QString folder = ustawienia->value(klucz).toString().trimmed();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    if (katalog != nullptr)
        *katalog = folder;
    return true;
}

// Takes the folder from katalog, or from the settings for the kind when katalog is blank. The
// wymagany flag covers a missing file and an unreadable picture; a blank name or no folder gives
// false without an exception.
bool TDmQORWDWykazy::WczytajZdjecie(int rodzaj, const QString& plik, QPixmap* obraz, bool wymagany,
                                    const QString& katalog)
{
    const QString nazwaPliku = plik.trimmed();
    if (nazwaPliku.isEmpty())
        return false;
    QString folder = katalog.trimmed();
    if (folder.isEmpty() && !PodajKatalogZdjec(rodzaj, &folder))
        return false;
    const QString sciezka = QDir(folder).filePath(nazwaPliku);
    if (!QFileInfo::exists(sciezka)) {
        if (wymagany)
            throw EMException(TMLgTools::GetString(DmQORWDWykazy_Uslugi_detail::Sekcja,
                                                   QStringLiteral("Exceptio"),
                                                   QStringLiteral("Nie znaleziono pliku zdjęcia")));
        return false;
    }
    if (obraz == nullptr)
        return false;
    // Every format the image library reads is known from the start; there is nothing to register on a miss.
    QImageReader czytnik(sciezka);
    QImage wczytany = czytnik.read();
    // The target is written only after a successful read, so on failure the caller keeps its
    // former picture.
    if (wczytany.isNull()) {
        if (wymagany)
            throw EMException(czytnik.errorString());
        return false;
    }
    *obraz = QPixmap::fromImage(wczytany);
    return true;
}

QPixmap TDmQORWDWykazy::PodajObrazElementu(const QString& nazwa) const
{
    // One set for the whole process, drawn on the first call, which needs a running GUI
    // application for QPixmap. It is filled without a lock, so calls belong on the GUI thread.
    static QHash<QString, QPixmap> obrazy;
    if (obrazy.isEmpty())
        for (int i = 0; i < int(std::size(DmQORWDWykazy_Uslugi_detail::NazwyObrazowElementow)); ++i) {
            const QString n = QString::fromLatin1(DmQORWDWykazy_Uslugi_detail::NazwyObrazowElementow[i]);
            obrazy.insert(n, DmQORWDWykazy_Uslugi_detail::NarysujObraz(i, n));
        }
    // A name outside the list gives a null pixmap, which UstawObrazElementu takes as no picture to
    // draw.
    return obrazy.value(nazwa);
}

void TDmQORWDWykazy::UstawObrazElementu(QLabel* obraz, const QString& nazwaObrazu,
                                        const QString& nazwaNakladki, const QColor& tlo) const
{
    if (obraz == nullptr)
        return;
    obraz->setScaledContents(true);
    obraz->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QPixmap rodzaj = nazwaObrazu.isEmpty() ? QPixmap() : PodajObrazElementu(nazwaObrazu);
    const QPixmap nakladka = nazwaNakladki.isEmpty() ? QPixmap() : PodajObrazElementu(nazwaNakladki);
    // The size comes from the kind picture, then the overlay, then the label itself, so with both
    // names blank the label still gets a plain field in the colour tlo.
    QSize rozmiar = !rodzaj.isNull() ? rodzaj.size() : !nakladka.isNull() ? nakladka.size() : obraz->size();
    // A pixmap of zero width or height is null and cannot be painted on, so an empty size is
    // replaced by one pixel.
    if (rozmiar.isEmpty())
        rozmiar = QSize(1, 1);
    QPixmap wynik(rozmiar);
    // A new QPixmap has undefined content, so the background goes first; the overlay is drawn last
    // to stay on top of the kind picture.
    wynik.fill(tlo);
    QPainter malarz(&wynik);
    if (!rodzaj.isNull())
        malarz.drawPixmap(0, 0, rodzaj);
    if (!nakladka.isNull())
        malarz.drawPixmap(0, 0, nakladka);
    malarz.end();
    obraz->setPixmap(wynik);
}

// --- Opening balance
// -------------------------------------------------------------------------------------------

TDateTime TDmQORWDWykazy::PodajDateOstatniegoBO()
{
    // The flag, not the date, tells whether the query has run, since an empty date is a valid
    // answer when no opening balance exists.
    if (DataOstatniegoBOUstalona)
        return DataOstatniegoBO;
    TKMQuery zapytanie;
    Baza->PowiazQuery(zapytanie);
    zapytanie.SetForwardOnly(true);
    // An ungrouped max returns one row even when nothing matches, with null in Data, so no
    // end-of-data test is needed. The join leaves out documents whose warehouse is not in Magazyn.
    zapytanie.SetSQL(
        QStringLiteral("select max(D.Data) as Data from Dok D join Magazyn M on M.MagId = D.MagId "
                       "where D.TypDok = 14 and D.Aktywny <> 0"));
    zapytanie.Open();
    TMField& pole = zapytanie.FieldByName(QStringLiteral("Data"));
    DataOstatniegoBO = pole.GetIsNull() ? TDateTime() : pole.GetAsDateTime().Date();
    // Set last: if the query throws, the next call tries again. While it is set, newer documents
    // do not change the answer.
    DataOstatniegoBOUstalona = true;
    return DataOstatniegoBO;
}
