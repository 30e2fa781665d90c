#include "app/DziennikPracy.h"
#include "app/PlikParametrow.h"
#include "app/ui/OpcjaOkna.h"
#include "app/ui/frm_main.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MFile.h"
#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/ui/OknoPliku.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// The stores of the options: the defaults file, parameter files the operator chooses, and the group
// "TRELVO" of the connected database.

namespace frm_main_Pliki_detail
{

const QString FiltrKonfiguracji = u"Pliki konfiguracji Trelvo (Trelvo*.cfg)|*.cfg|Wszystkie pliki (*.*)|*"_s;
const QString GrupaOpcji = u"TRELVO"_s;

void BladOtwarcia(const QString& sciezka)
{
    TxTools::MsgBox(u"Błąd otwarcia pliku "_s + sciezka +
                        u"\nByć może plik jest używany przez inną aplikację"_s,
                    u"UWAGA"_s, TxTools::mbOK);
}

// The folder part of a stored path, whichever separator it was written with; empty when it has none.
QString Katalog(const QString& sciezka)
{
    const QString nazwa = TPlikParametrow::NazwaPliku(sciezka);
    return sciezka.left(std::max<qsizetype>(0, sciezka.size() - nazwa.size() - 1));
}

// "Opis (*.x)|*.x|..." of the stored filters as Qt's "Opis (*.x);;...".
QString FiltrQt(const QString& filtr)
{
    const QStringList czesci = filtr.split(u'|');
    QStringList wynik;
    for (qsizetype i = 0; i + 1 < czesci.size(); i += 2) {
        QString opis = czesci.at(i);
        const qsizetype nawias = opis.lastIndexOf(u'(');
        if (nawias > 0)
            opis = opis.left(nawias).trimmed();
        wynik.append(opis + u" ("_s + QString(czesci.at(i + 1)).replace(u';', u' ') + u')');
    }
    return wynik.join(u";;"_s);
}

// A file of the open database is refused in its own words, before anything opens it.
bool OdmowaPlikuBazy(const QString& sciezka)
{
    const QString blad = TPlikiOtwartychBaz::Blad(sciezka);
    if (!blad.isEmpty())
        TxTools::MsgBox(blad, u"UWAGA"_s, TxTools::mbOK);
    return !blad.isEmpty();
}

} // namespace frm_main_Pliki_detail

using namespace frm_main_Pliki_detail;

QString Tfrm_main::Wybierz(bool doZapisu, const QString& filtr, const QString& katalog, const QString& nazwa)
{
    const QString filtrQt = FiltrQt(filtr);
    if (WyborPliku)
        return WyborPliku(doZapisu, filtrQt, katalog, nazwa);
    const QString poczatek = QDir(katalog).filePath(nazwa);
    // Overwriting is asked by the program itself, in its own words.
    return doZapisu ? TOknoPliku::PlikDoZapisu(this, {}, poczatek, filtrQt, nullptr,
                                               QFileDialog::DontConfirmOverwrite)
                    : TOknoPliku::PlikDoOdczytu(this, {}, poczatek, filtrQt);
}

void Tfrm_main::ZamknijPlikOdczytu()
{
    PlikParametrowOdczyt.reset();
}

namespace frm_main_Pliki_detail
{

// A parameter file open at its start: read-only, or for writing and emptied; none, after the message,
// when it cannot be opened.
std::unique_ptr<TMFile> OtworzPlik(const QString& sciezka, bool doZapisu)
{
    if (OdmowaPlikuBazy(sciezka))
        return nullptr;
    try {
        auto plik = std::make_unique<TMFile>();
        plik->SetPath(sciezka);
        plik->SetReadOnly(!doZapisu);
        plik->Open();
        plik->SetPointer(0);
        if (doZapisu)
            plik->SetEof();
        return plik;
    } catch (const std::exception&) {
        BladOtwarcia(sciezka);
        return nullptr;
    }
}

} // namespace frm_main_Pliki_detail

bool Tfrm_main::OtworzPlikDomyslny()
{
    const QString sciezka = QDir::current().filePath(u"TrelvoDef.cfg"_s);
    if (!QFileInfo(sciezka).isFile())
        return false;
    // The folder a run starts in may be anyone's: options another account wrote, or could write, would
    // decide what this account's run imports and where it writes, so such a file is not read.
    if (OdmowaPlikuBazy(sciezka))
        return false;
    // It, and a link that leads to it, must be this account's own and nobody else may write the file: neither
    // others nor the file's group, whose members are other accounts too.
    QString powod;
    const int fd = TKatalogPracy::OtworzDoOdczytu(sciezka, powod);
    if (fd < 0) {
        if (PlikLogu)
            PlikLogu->Dopisz(u"Nie wczytano pliku %1: %2."_s.arg(
                QDir::toNativeSeparators(sciezka), powod.isEmpty() ? u"nie można go odczytać"_s : powod));
        return false;
    }
    try {
        auto plik = std::make_unique<TMFile>();
        plik->SetPath(sciezka);
        plik->OpenDescriptor(fd);
        PlikParametrowOdczyt = std::move(plik);
    } catch (const std::exception&) {
        BladOtwarcia(sciezka);
        return false;
    }
    return true;
}

void Tfrm_main::CzytajOtwartyPlik()
{
    try {
        TMConfig opcje;
        TPlikParametrow::Wczytaj(*PlikParametrowOdczyt, opcje, FKatalogProgramu);
        if (opcje.GetParams().GetCount() > 0)
            UstawOpcje(opcje);
    } catch (...) {
        ZamknijPlikOdczytu();
        throw;
    }
    ZamknijPlikOdczytu();
}

bool Tfrm_main::WczytajPlikDomyslny()
{
    if (!OtworzPlikDomyslny())
        return false;
    CzytajOtwartyPlik();
    return true;
}

bool Tfrm_main::OtworzPlikParametrow()
{
    QString katalog = Katalog(NazwaPlikuKonfiguracji);
    QString nazwa = TPlikParametrow::NazwaPliku(NazwaPlikuKonfiguracji);
    if (katalog.isEmpty() || !QDir(katalog).exists())
        katalog = QDir::currentPath();
    for (;;) {
        const QString wybrany = Wybierz(false, FiltrKonfiguracji, katalog, nazwa);
        if (wybrany.isEmpty())
            return false;
        NazwaPlikuKonfiguracji = wybrany;
        if (QFileInfo(wybrany).isFile())
            break;
        TxTools::MsgBox(u"Plik "_s + wybrany + u" nie istnieje"_s, u"UWAGA"_s, TxTools::mbOK);
    }
    PlikParametrowOdczyt = OtworzPlik(NazwaPlikuKonfiguracji, false);
    return PlikParametrowOdczyt != nullptr;
}

void Tfrm_main::ImportujOpcjeZPliku()
{
    if (OtworzPlikParametrow())
        CzytajOtwartyPlik();
}

bool Tfrm_main::UtworzPlikParametrow()
{
    QString katalog = Katalog(NazwaPlikuKonfiguracji);
    if (katalog.isEmpty() || !QDir(katalog).exists())
        katalog = FKatalogProgramu;
    const QString wybrany =
        Wybierz(true, FiltrKonfiguracji, katalog, TPlikParametrow::NazwaPliku(NazwaPlikuKonfiguracji));
    if (wybrany.isEmpty())
        return false;
    NazwaPlikuKonfiguracji = wybrany;
    if (OdmowaPlikuBazy(wybrany))
        return false;
    if (QFileInfo::exists(wybrany) &&
        TxTools::MsgBox(u"Plik o podanej nazwie już istnieje. Czy nadpisać go"_s, u"Uwaga"_s, 292) !=
            TxTools::idYes)
        return false;
    return true;
}

void Tfrm_main::ZapiszPlikParametrow(TMConfig& opcje)
{
    if (opcje.GetParams().GetCount() == 0 || !UtworzPlikParametrow())
        return;
    try {
        TPlikParametrow::Zapisz(NazwaPlikuKonfiguracji, opcje);
    } catch (const std::exception&) {
        BladOtwarcia(NazwaPlikuKonfiguracji);
    }
}

void Tfrm_main::EksportujOpcjeDoPliku()
{
    TMConfig opcje;
    ZbierzOpcje(opcje);
    ZapiszPlikParametrow(opcje);
}

void Tfrm_main::ZapiszOpcjeWBazie()
{
    if (!BazaDanych || !BazaDanych->GetPolaczenieAktywne())
        return;
    TMConfig opcje;
    ZbierzOpcje(opcje);
    BazaDanych->ZapiszKonfiguracje(opcje, GrupaOpcji);
}

bool Tfrm_main::WczytajOpcjeZBazy()
{
    TMConfig opcje;
    ZbierzOpcje(opcje);
    BazaDanych->WczytajKonfiguracje(opcje, GrupaOpcji);
    // A field map or the VAT descriptions are one unit: the group's, when it holds the list, must not be
    // completed by the tail of a longer list read before it.
    TMCfgParams& parametry = opcje.GetParams();
    for (const TOpcjaOkna& o : FOpcje) {
        if (o.Rodzaj != TOpcjaOkna::ListaTekstow)
            continue;
        auto czyWpis = [&o](const QString& nazwa) {
            if (!nazwa.startsWith(o.Podstawa, Qt::CaseInsensitive) || nazwa.size() == o.Podstawa.size())
                return false;
            bool liczba = false;
            nazwa.mid(o.Podstawa.size()).toInt(&liczba);
            return liczba;
        };
        bool zGrupy = false;
        for (int i = 0; i < parametry.GetCount() && !zGrupy; ++i) {
            const TMCfgParam* p = parametry.GetItem(i);
            zGrupy = p->GetPresent() &&
                     (czyWpis(p->GetName()) || p->GetName().compare(o.Klucz, Qt::CaseInsensitive) == 0);
        }
        if (!zGrupy)
            continue;
        for (int i = parametry.GetCount() - 1; i >= 0; --i)
            if (!parametry.GetItem(i)->GetPresent() && czyWpis(parametry.GetItem(i)->GetName()))
                parametry.Delete(i);
    }
    bool zapisane = false;
    for (int i = 0; i < parametry.GetCount() && !zapisane; ++i)
        zapisane = parametry.GetItem(i)->GetPresent();
    if (opcje.GetParams().GetCount() > 0)
        UstawOpcje(opcje);
    return zapisane;
}

void Tfrm_main::LogujZrodloOpcji(bool zPliku, bool zBazy)
{
    if (!PlikLogu)
        return;
    QStringList zrodla{u"domyślne programu"_s};
    if (zPliku)
        zrodla << u"plik "_s + QDir::toNativeSeparators(QDir::current().filePath(u"TrelvoDef.cfg"_s));
    if (zBazy)
        zrodla << u"zapisane w bazie danych (grupa %1, mają pierwszeństwo przed plikiem)"_s.arg(GrupaOpcji);
    PlikLogu->Dopisz(u"Opcje pracy: "_s + zrodla.join(u"; "_s));
    static const QString strony[] = {
        u"Windows (1250)"_s, u"Latin II (852)"_s, u"Mazovia"_s, u"ASCII"_s, u"DOS"_s, u"LOGIC"_s, u"CSK"_s,
        u"UTF-8"_s};
    const auto strona = [](int typ) { return typ >= 0 && typ < 8 ? strony[typ] : QString::number(typ); };
    PlikLogu->Dopisz(
        u"Strona kodowa plików: towary %1, kontrahenci %2"_s.arg(strona(PlTypeTow), strona(PlTypeKontr)));
}
