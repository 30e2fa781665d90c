/*
 * Loads the EDI converters and their settings and lets callers pick one by index or by name.
 * WczytajUstawienia drives the loading: it rebuilds Sterowniki from the driver list, resets the
 * general options, reads them from the installation settings, and then fills each converter's
 * parameters from its own settings group and from the database. The chosen converter is kept as a
 * name in NazwaKonwertera, which PodajIndeksSterownika turns back into an index. Several accessors
 * fall back to a default, zero or null when Wykazy is null.
 */
#include "exchange/DmQOREDI.h"

#include "config/DmQORWDWykazy.h"
#include "config/FormyPlatnosci.h"
#include "config/ParametrySterownika.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "contractors/DmQORWaluta.h"
#include "exchange/KatalogRoboczy.h"
#include "framework/Postep.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>

namespace
{
// A registry value of the given kind: a 32-bit number must read as a whole number; anything else is
// another kind and is skipped.
std::optional<int> LiczbaUstawienia(const QSettings& s, const QString& klucz)
{
    if (!s.contains(klucz))
        return std::nullopt;
    const QVariant v = s.value(klucz);
    bool ok = false;
    // Going through text accepts both a stored number and a numeric string: " 3 " gives 3, while
    // "3.5" or an empty string gives no value and the caller keeps its default.
    const int liczba = v.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(liczba) : std::nullopt;
}

std::optional<QString> TekstUstawienia(const QSettings& s, const QString& klucz)
{
    // A missing key gives no value, but a key holding empty text gives an empty string, which
    // callers do store.
    if (!s.contains(klucz))
        return std::nullopt;
    return s.value(klucz).toString().trimmed();
}

QString KatalogFTP(const QString& tekst)
{
    QString k = tekst.trimmed();
    // At most one closing separator is removed, so " /in/ " becomes "/in".
    if (k.endsWith(u'\\') || k.endsWith(u'/'))
        k.chop(1);
    return k.trimmed();
}
} // namespace

QString TDmQOREDI::KodWalutyBazowej()
{
    // The currency marked as the database's own; else the one coded PLN, which is PLN all the same.
    int id = -1;
    bool aktywna = false;
    QString nazwa, kod, skrot1, skrot100;
    ZnajdzWaluteDomyslna(PodajWykazy(), id, aktywna, nazwa, kod, skrot1, skrot100);
    return kod;
}

TDmQOREDI::TDmQOREDI(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORWDBase(owner, wykazy), WybraneLinie(100)
{
    KodWalutyKrajowej = KodWalutyBazowej();
    PrawoDanychOsob = PodajBazeDanych()->GetUprawnienia().Contains(268);
    RozliczeniePrasyWEDI = Parametr(206) != 0;
}

TDmQOREDI::~TDmQOREDI()
{
    UsunSterowniki();
}

int TDmQOREDI::Parametr(int numer, int domyslna) const
{
    if (Wykazy == nullptr)
        return domyslna;
    const TMCfgParam* p = Wykazy->PodajParametr(numer, false);
    return p != nullptr ? p->GetAsInteger() : domyslna;
}

int TDmQOREDI::NumerSklepu() const
{
    int numer = 0;
    if (Wykazy != nullptr)
        Wykazy->PodajNumerSklepu(numer, false);
    return numer;
}

bool TDmQOREDI::WykonajZPostepem(const std::function<void(TPostep&)>& operacja)
{
    // The :: is required: the member of the same name hides the free function.
    return ::WykonajZPostepem(Wykazy, true, nullptr, operacja);
}

void TDmQOREDI::UsunSterowniki()
{
    // Both pointers are cleared before the converters are destroyed, so neither is left dangling.
    BiezacySterownik = nullptr;
    ParametryBiezacegoSterownika = nullptr;
    while (!Sterowniki.empty())
        Sterowniki.pop_back();
}

void TDmQOREDI::WczytajSterowniki()
{
    UsunSterowniki();
    const TQORListaSterownikow* lista = Wykazy != nullptr ? Wykazy->ListaSterownikow : nullptr;
    if (lista == nullptr)
        return;
    const int liczba = ::PodajLiczbeSterownikow(lista, 4);
    for (int i = 0; i < liczba; ++i) {
        TQORSterownik* s = ::PodajSterownik(lista, 4, i);
        // The type name is the key to a converter's settings, so a driver without one is skipped.
        // An index into Sterowniki can therefore differ from the position in the driver list.
        if (s == nullptr || s->NazwaTypu.trimmed().isEmpty())
            continue;
        auto konwerter = std::make_unique<TQORSterownikEDI>(s);
        DodajParametrySterownika(s, konwerter->Parametry, 401);
        Sterowniki.push_back(std::move(konwerter));
    }
}

void TDmQOREDI::WczytajUstawienia()
{
    // The converters must exist before the loop below can fill their parameters. Every reload
    // destroys the old ones, so references obtained from PodajSterownik earlier become invalid.
    WczytajSterowniki();
    NazwaKonwertera.clear();
    KatalogImpFTP.clear();
    KatalogEkspFTP.clear();
    PokazacListe = false;
    Usuwac = 0;

    auto ustawienia = Ustawienia::Instalacji();
    ustawienia->beginGroup(QStringLiteral("EDI"));
    if (auto t = TekstUstawienia(*ustawienia, QStringLiteral("Konwerter")))
        NazwaKonwertera = *t;
    if (auto l = LiczbaUstawienia(*ustawienia, QStringLiteral("PokazacListe")))
        PokazacListe = *l != 0;
    // Only 1 to 3 are accepted; a stored 5 counts as 0.
    if (auto l = LiczbaUstawienia(*ustawienia, QStringLiteral("Usuwac")))
        Usuwac = *l >= 1 && *l <= 3 ? *l : 0;
    if (auto t = TekstUstawienia(*ustawienia, QStringLiteral("KatalogImpFTP")))
        UstawKatalogImpFTP(*t);
    if (auto t = TekstUstawienia(*ustawienia, QStringLiteral("KatalogEkspFTP")))
        UstawKatalogEkspFTP(*t);
    LimityFtp = {};
    // Widening to qint64 comes before the multiplication because the upper limit, 4096 MB, is
    // 4294967296 bytes and overflows a 32-bit int. A stored 0 is raised to 1 MB.
    if (auto l = LiczbaUstawienia(*ustawienia, QStringLiteral("FtpMaksRozmiarPlikuMB")))
        LimityFtp.MaksRozmiarPliku = qint64(std::clamp(*l, 1, 4096)) * 1024 * 1024;
    if (auto l = LiczbaUstawienia(*ustawienia, QStringLiteral("FtpMaksLiczbaPlikow")))
        LimityFtp.MaksLiczbaPlikow = std::clamp(*l, 1, 100000);
    // Clamping before the conversion to milliseconds keeps the product within int: one day is
    // 86400000.
    if (auto l = LiczbaUstawienia(*ustawienia, QStringLiteral("FtpCzasCalkowityS")))
        LimityFtp.CzasCalkowityMs = std::clamp(*l, 10, 24 * 60 * 60) * 1000;

    for (const auto& konwerter : Sterowniki) {
        const QString typ = konwerter->Sterownik->NazwaTypu.trimmed();
        TMConfig zBazy;
        PodajBazeDanych()->WczytajKonfiguracje(zBazy, QStringLiteral("EDI_") + typ);
        QString podklucz;
        // childGroups lists the groups under the current one, so this search has to run while
        // "EDI" is still the open group.
        for (const QString& g : ustawienia->childGroups())
            if (g.compare(typ, Qt::CaseInsensitive) == 0)
                podklucz = g;
        if (podklucz.isEmpty())
            continue;
        ustawienia->beginGroup(podklucz);
        TMCfgParams& parametry = konwerter->Parametry.GetParams();
        for (int i = 0; i < parametry.GetCount(); ++i) {
            TMCfgParam& p = *parametry.GetItem(i);
            // The settings value goes in first, so the database value, when found below, replaces
            // it.
            if (auto t = TekstUstawienia(*ustawienia, p.GetName()))
                p.SetValue(*t);
            const QString nazwa = NazwaParametru(p.GetName());
            // Only parameters whose tag has bit 4 set look to the database: tag 6 qualifies, tag 3
            // does not. If the database has no such entry, the value set so far stays.
            if ((p.GetTag() & 4) != 0 && !nazwa.isEmpty())
                if (const TMCfgParam* b = zBazy.FindParam(nazwa))
                    p.SetValue(b->GetValue().trimmed());
        }
        // Returns to "EDI" so that the next converter's group is searched for at the right level.
        ustawienia->endGroup();
    }
    ustawienia->endGroup();
}

TQORSterownikEDI& TDmQOREDI::PodajSterownik(int indeks) const
{
    // An index out of range throws std::out_of_range, a negative one too, since it turns into a
    // huge size_t.
    return *Sterowniki.at(size_t(indeks));
}

int TDmQOREDI::PodajIndeksSterownika() const
{
    const QString szukana = NazwaKonwertera.trimmed().toUpper();
    if (szukana.isEmpty())
        return -1;
    // Type names are tried on all converters before any display name. With types A, B and names B,
    // C, searching for "b" gives index 1, not 0.
    for (size_t i = 0; i < Sterowniki.size(); ++i)
        if (Sterowniki[i]->Sterownik->NazwaTypu.trimmed().toUpper() == szukana)
            return int(i);
    for (size_t i = 0; i < Sterowniki.size(); ++i)
        if (Sterowniki[i]->Sterownik->Nazwa.trimmed().toUpper() == szukana)
            return int(i);
    return -1;
}

void TDmQOREDI::UstawSterownik(int indeks)
{
    // An index such as the -1 from PodajIndeksSterownika clears the choice instead of failing. The
    // type name is stored rather than the index, so the choice survives a reload that changes the
    // order.
    if (indeks < 0 || indeks >= PodajLiczbeSterownikow())
        NazwaKonwertera.clear();
    else
        NazwaKonwertera = Sterowniki[size_t(indeks)]->Sterownik->NazwaTypu;
}

void TDmQOREDI::UstawKatalogImpFTP(const QString& katalog)
{
    KatalogImpFTP = KatalogFTP(katalog);
}

void TDmQOREDI::UstawKatalogEkspFTP(const QString& katalog)
{
    KatalogEkspFTP = KatalogFTP(katalog);
}

TQORFormyPlatnosci* TDmQOREDI::PodajFormyPlatnosci()
{
    return Wykazy != nullptr ? Wykazy->PodajFormyPlatnosci() : nullptr;
}

QString TDmQOREDI::KatalogRoboczy()
{
    // The program's folder stays read-only; working files belong to the user who runs the import.
    return UtworzKatalogRoboczy(QStringLiteral("EDI"));
}
