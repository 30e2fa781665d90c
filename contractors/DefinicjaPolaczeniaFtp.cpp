#include "contractors/DefinicjaPolaczeniaFtp.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Kodowanie.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/aesTools.h"
#include "platform/korvel/desTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QVarLengthArray>

using namespace Qt::StringLiterals;

namespace DefinicjaPolaczeniaFtp_detail
{

constexpr int DomyslnyCzas = 10000;
// Lines written before passwords moved to the installation's key file were enciphered under this key text;
// they are read only to be written anew at the next save.
const QString DawnyKluczDES = u"KOV: lustro żagli brzegów"_s;

int Liczba(QStringView pole, int brak)
{
    bool ok = false;
    const int v = pole.toInt(&ok);
    return ok ? v : brak;
}

QString OdczytajHaslo(const QString& zapis, const QString& uzytkownik, QString* blad)
{
    if (zapis.isEmpty())
        return {};
    bool ok = false;
    QString haslo;
    try {
        haslo = TaesTools::CzyZaszyfrowany(zapis)
                    ? TaesTools(uzytkownik).DecryptFromStr(zapis, &ok)
                    : TdesTools(uzytkownik, QString::fromLatin1(TdesTools::UstawienieKlucza), DawnyKluczDES)
                          .DecryptFromStr(zapis, &ok);
    } catch (const EMException& e) {
        if (blad)
            *blad = u"Nie można odczytać hasła połączenia FTP: %1"_s.arg(e.MacMessage());
        return {};
    }
    if (!ok && blad)
        *blad = u"Nie można odczytać hasła połączenia FTP: zostało zaszyfrowane innym kluczem albo zapis jest "
                "uszkodzony. Wpisz hasło ponownie."_s;
    return ok ? haslo : QString();
}

// The authenticated text of a password in the contractor file. Host names know no letter case, user names may;
// the default port is the same one whether given by its number or not; a NIP counts by its letters and digits,
// as the import finds its contractor by them.
QString TekstWiazania(const TWiazanieHaslaFtp& w)
{
    QString nip;
    for (const QChar c : w.NIP)
        if (c.unicode() < 128 && c.isLetterOrNumber())
            nip += c.toUpper();
    return QStringList{u"plik-kontrahentow"_s, w.Serwer.trimmed().toLower(), QString::number(w.Port > 0 ? w.Port : 21),
                       w.Uzytkownik.trimmed(), nip}
        .join(u'\n');
}

} // namespace DefinicjaPolaczeniaFtp_detail

bool WczytajDefinicjePolaczeniaFtp(const QString& linia, QString& serwer, int& port, bool& pasywny,
                                   QString& uzytkownik, QString& haslo, int& czasOczekiwania, QString* bladHasla)
{
    namespace d = DefinicjaPolaczeniaFtp_detail;
    serwer.clear();
    port = -1;
    pasywny = false;
    uzytkownik.clear();
    haslo.clear();
    czasOczekiwania = d::DomyslnyCzas;
    if (bladHasla)
        bladHasla->clear();
    // The fields as views of the line, each trimmed; only the texts kept are made (an import reads two
    // definitions a record).
    const QStringView tekst = QStringView(linia).trimmed();
    QVarLengthArray<QStringView, 8> pola;
    if (!tekst.isEmpty())
        for (const QStringView pole : tekst.tokenize(u';'))
            pola.append(pole.trimmed());
    if (pola.size() > 0)
        serwer = DekodujPoleRekordu(pola[0].toString()).trimmed();
    if (pola.size() > 1)
        port = std::max(d::Liczba(pola[1], -1), -1);
    if (pola.size() > 2)
        pasywny = d::Liczba(pola[2], 0) != 0;
    if (pola.size() > 3)
        uzytkownik = DekodujPoleRekordu(pola[3].toString()).trimmed();
    if (pola.size() > 4)
        haslo = d::OdczytajHaslo(pola[4].toString(), uzytkownik, bladHasla);
    if (pola.size() > 5) {
        czasOczekiwania = d::Liczba(pola[5], d::DomyslnyCzas);
        if (czasOczekiwania < 0)
            czasOczekiwania = d::DomyslnyCzas;
    }
    return pola.size() >= 5 && !serwer.isEmpty();
}

QString ZapiszDefinicjePolaczeniaFtp(const QString& serwer, int port, bool pasywny, int czasOczekiwania,
                                     const QString& haslo, const QString& uzytkownik, bool bezTls)
{
    const QString uz = uzytkownik.trimmed();
    const QString serwerZapisany = KodujPoleRekordu(serwer.trimmed());
    const QString uzZapisany = KodujPoleRekordu(uz);
    const QString hasloZapisane = TaesTools(uz).EncryptToStr(haslo);
    // Written straight into one text, numbers included, and cut to what was written: an import writes two
    // definitions a contractor.
    QString linia(serwerZapisany.size() + uzZapisany.size() + hasloZapisane.size() + 32, Qt::Uninitialized);
    char16_t* z = reinterpret_cast<char16_t*>(linia.data());
    const auto tekst = [&z](const QString& t) {
        memcpy(z, t.constData(), size_t(t.size()) * sizeof(char16_t));
        z += t.size();
    };
    const auto liczba = [&z](int v) {
        char cyfry[16];
        const char* koniec = std::to_chars(cyfry, cyfry + sizeof cyfry, v).ptr;
        for (const char* c = cyfry; c != koniec; ++c)
            *z++ = char16_t(*c);
    };
    tekst(serwerZapisany);
    *z++ = u';';
    liczba(port);
    *z++ = u';';
    *z++ = pasywny ? u'1' : u'0';
    *z++ = u';';
    tekst(uzZapisany);
    *z++ = u';';
    tekst(hasloZapisane);
    *z++ = u';';
    liczba(czasOczekiwania);
    *z++ = u';';
    *z++ = bezTls ? u'1' : u'0';
    linia.resize(z - reinterpret_cast<const char16_t*>(linia.constData()));
    return linia;
}

bool CzyDefinicjaFtpBezTls(const QString& linia)
{
    if (linia.trimmed().isEmpty())
        return false;
    // Only an operator's choice lets the password go out in plain text: a line written before the option existed
    // says nothing of the server, so it requires TLS like a new one.
    const QStringList pola = TxTools::ParseLineFields(linia.trimmed(), u';');
    return pola.size() >= 7 && DefinicjaPolaczeniaFtp_detail::Liczba(pola[6].trimmed(), 0) != 0;
}

QString ZmienDefinicjePolaczeniaFtp(const QString& dawna, const QString& serwer, int port, bool pasywny,
                                    int czasOczekiwania, const std::optional<QString>& noweHaslo,
                                    const QString& uzytkownik, std::optional<bool> bezTls)
{
    QString dawnySerwer, dawnyUzytkownik, haslo;
    int dawnyPort = -1, dawnyCzas = 0;
    bool dawnyPasywny = false;
    WczytajDefinicjePolaczeniaFtp(dawna, dawnySerwer, dawnyPort, dawnyPasywny, dawnyUzytkownik, haslo,
                                  dawnyCzas);
    // Host names know no letter case; user names may. Another port may be another server on the same host, so
    // it forgets the password too; the default port given by its number is the same one.
    const auto rzeczywistyPort = [](int p) { return p > 0 ? p : 21; };
    const bool innePolaczenie = serwer.trimmed().compare(dawnySerwer, Qt::CaseInsensitive) != 0 ||
                                uzytkownik.trimmed() != dawnyUzytkownik ||
                                rzeczywistyPort(port) != rzeczywistyPort(dawnyPort);
    // Plain FTP was chosen for the stored server: another one requires TLS again unless the change chooses
    // anew.
    const bool dawnyBezTls = CzyDefinicjaFtpBezTls(dawna);
    const bool nowyBezTls = bezTls.value_or(!innePolaczenie && dawnyBezTls);
    // A password is bound to the security of its connection as to its server: one typed for a connection over
    // TLS does not go out in plain text when TLS is switched off.
    if (noweHaslo)
        haslo = *noweHaslo;
    else if (innePolaczenie || (nowyBezTls && !dawnyBezTls))
        haslo.clear();
    return ZapiszDefinicjePolaczeniaFtp(serwer, port, pasywny, czasOczekiwania, haslo, uzytkownik,
                                        nowyBezTls);
}

bool TaSamaDefinicjaPolaczeniaFtp(const QString& a, const QString& b)
{
    struct TDefinicja {
        QString Serwer, Uzytkownik, Haslo;
        int Port = -1, Czas = 0;
        bool Pasywny = false, BezTls = false;
        bool operator==(const TDefinicja&) const = default;
    };
    const auto czytaj = [](const QString& linia) {
        TDefinicja d;
        WczytajDefinicjePolaczeniaFtp(linia, d.Serwer, d.Port, d.Pasywny, d.Uzytkownik, d.Haslo, d.Czas);
        d.BezTls = CzyDefinicjaFtpBezTls(linia);
        return d;
    };
    return czytaj(a) == czytaj(b);
}

QString HasloFtpDoPliku(const QString& haslo, const TWiazanieHaslaFtp& wiazanie)
{
    namespace d = DefinicjaPolaczeniaFtp_detail;
    return haslo.isEmpty() ? QString() : TaesTools(d::TekstWiazania(wiazanie)).EncryptToStr(haslo);
}

std::optional<QString> HasloFtpZPliku(const QString& pole, const TWiazanieHaslaFtp& wiazanie, QString* blad)
{
    namespace d = DefinicjaPolaczeniaFtp_detail;
    if (!TaesTools::CzyZaszyfrowany(pole))
        return pole;
    bool ok = false;
    QString haslo;
    try {
        haslo = TaesTools(d::TekstWiazania(wiazanie)).DecryptFromStr(pole, &ok);
    } catch (const EMException& e) {
        if (blad)
            *blad = u"Nie można odczytać hasła połączenia FTP: %1"_s.arg(e.MacMessage());
        return std::nullopt;
    }
    if (!ok) {
        if (blad)
            *blad = u"Hasła nie zapisano: zostało zaszyfrowane dla innego serwera, portu, użytkownika lub "
                    "kontrahenta (albo innym kluczem lub przez starszą wersję programu). Wpisz hasło ponownie."_s;
        return std::nullopt;
    }
    return haslo;
}

bool WczytajUstawieniaEksportuFtp(TDmQORWDWykazy* wykazy, int kontrId, QString& sterownik, QString& katalogZdalny,
                                  QString& katalogLokalny, QString& definicja)
{
    sterownik.clear();
    katalogZdalny.clear();
    katalogLokalny.clear();
    definicja.clear();
    if (kontrId <= 0)
        return false;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select Tekst, Znaczenie from KontrOpis where\r\n"
             " KontrId = :KontrId\r\n"
             " and Znaczenie in (106, 107, 108, 109)\r\n"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    bool uzyteczna = false;
    for (q.First(); !q.GetEof(); q.Next()) {
        const QString tekst = q.FieldByName(u"Tekst"_s).GetAsString();
        switch (q.FieldByName(u"Znaczenie"_s).GetAsInteger()) {
        case 106: {
            definicja = tekst;
            QString serwer, uzytkownik, haslo;
            int port = -1, czas = 0;
            bool pasywny = false;
            uzyteczna = WczytajDefinicjePolaczeniaFtp(tekst, serwer, port, pasywny, uzytkownik, haslo, czas) &&
                        !serwer.trimmed().isEmpty() && !uzytkownik.trimmed().isEmpty() &&
                        !haslo.trimmed().isEmpty();
            break;
        }
        case 107: katalogLokalny = tekst.trimmed(); break;
        case 108: katalogZdalny = tekst.trimmed(); break;
        case 109: sterownik = tekst.trimmed(); break;
        default: break;
        }
    }
    return uzyteczna && !katalogLokalny.isEmpty() && !katalogZdalny.isEmpty();
}

QString OczyscNazweKatalogu(const QString& katalog)
{
    QString t = katalog.trimmed();
    while (t.startsWith(u'.') || t.startsWith(u'\\'))
        t = t.mid(1).trimmed();
    while (t.endsWith(u'\\'))
        t = t.chopped(1).trimmed();
    return t;
}

bool CzyKatalogPodrzednyEdi(const QString& katalog, QString* blad)
{
    const QString t = katalog.trimmed();
    bool dobry = !t.startsWith(u'/') && !t.startsWith(u'\\') && !t.contains(u':');
    // Split by hand: an import asks this for every record, and a pattern built per call cost more than the
    // rest of the record's fields together.
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i <= t.size() && dobry; ++i)
        if (i == t.size() || t.at(i) == u'\\' || t.at(i) == u'/') {
            const QStringView segment = QStringView(t).mid(poczatek, i - poczatek).trimmed();
            dobry = segment != u"." && segment != u"..";
            poczatek = i + 1;
        }
    if (!dobry && blad)
        *blad = u"Katalog %1 musi być podkatalogiem katalogu EDI: nie może zaczynać się od dysku ani "
                "katalogu głównego i nie może zawierać \".\", \"..\" ani \":\"."_s.arg(
                    TxTools::Cytat(t, u'"', u'"'));
    return dobry;
}

bool SciezkaWKataloguEdi(const QString& katalogEdi, const QString& podkatalog, QString& sciezka, QString* blad)
{
    sciezka.clear();
    if (!CzyKatalogPodrzednyEdi(podkatalog, blad))
        return false;
    const auto kanoniczna = [](const QString& p) {
        const QString k = QFileInfo(p).canonicalFilePath();
        return k.isEmpty() ? QDir::cleanPath(QFileInfo(p).absoluteFilePath()) : k;
    };
    const QString korzen = kanoniczna(katalogEdi);
    QString wzgledna = podkatalog.trimmed();
    wzgledna.replace(u'\\', u'/');
    // The part that exists is resolved with its links; what does not exist yet is plain names below it (the
    // check above let no "." or ".." through). A link that leads nowhere cannot be resolved and is refused.
    QStringList brakujace;
    QString istniejaca = QDir::cleanPath(QDir(korzen).filePath(wzgledna));
    const bool korzenIstnieje = QFileInfo::exists(korzen);
    while (korzenIstnieje && istniejaca != korzen && !QFileInfo::exists(istniejaca) &&
           !QFileInfo(istniejaca).isSymLink()) {
        brakujace.prepend(QFileInfo(istniejaca).fileName());
        istniejaca = QFileInfo(istniejaca).path();
    }
    const QString rozwiazana = korzenIstnieje ? QFileInfo(istniejaca).canonicalFilePath() : istniejaca;
    const QString wynik = brakujace.isEmpty() ? rozwiazana : rozwiazana + u'/' + brakujace.join(u'/');
    if (rozwiazana.isEmpty() ||
        (wynik != korzen && !wynik.startsWith(korzen.endsWith(u'/') ? korzen : korzen + u'/'))) {
        if (blad)
            *blad = u"Katalog \"%1\" leży poza katalogiem EDI \"%2\"."_s.arg(podkatalog.trimmed(), katalogEdi);
        return false;
    }
    sciezka = wynik;
    return true;
}
