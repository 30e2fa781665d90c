#include "platform/korvel/PlikiOtwartychBaz.h"

#include "platform/korvel/MException.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>

namespace PlikiOtwartychBaz_detail
{

// The files SQLite keeps beside a database: the write-ahead log, its shared memory and the rollback journal.
const QString Towarzyszace[] = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                QStringLiteral("-journal")};

struct TRejestr {
    QMutex Blokada;
    // Canonical path of each open database, with the number of its connections.
    QHash<QString, int> Bazy;
};

TRejestr& Rejestr()
{
    static TRejestr rejestr;
    return rejestr;
}

// The path a file has or would have once made, with every link of its folders resolved; a link that points
// at nothing yet stands for its target. SQLite names its companion files after the resolved database path.
QString NazwaKanoniczna(const QString& sciezka)
{
    const QFileInfo info(sciezka);
    if (info.exists())
        return info.canonicalFilePath();
    const QFileInfo cel(info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath());
    const QString katalog = QFileInfo(cel.absolutePath()).canonicalFilePath();
    return katalog.isEmpty() ? cel.absoluteFilePath() : katalog + u'/' + cel.fileName();
}

bool TenSamPlik(const struct stat& dane, const QString& sciezka)
{
    struct stat inny {
    };
    return ::stat(QFile::encodeName(sciezka).constData(), &inny) == 0 && inny.st_dev == dane.st_dev &&
           inny.st_ino == dane.st_ino;
}

} // namespace PlikiOtwartychBaz_detail

using namespace PlikiOtwartychBaz_detail;

QString TPlikiOtwartychBaz::Dodaj(const QString& sciezkaBazy)
{
    const QString nazwa = NazwaKanoniczna(sciezkaBazy);
    TRejestr& r = Rejestr();
    const QMutexLocker blokada(&r.Blokada);
    ++r.Bazy[nazwa];
    return nazwa;
}

void TPlikiOtwartychBaz::Usun(const QString& zarejestrowana)
{
    TRejestr& r = Rejestr();
    const QMutexLocker blokada(&r.Blokada);
    const auto it = r.Bazy.find(zarejestrowana);
    if (it != r.Bazy.end() && --it.value() <= 0)
        r.Bazy.erase(it);
}

QString TPlikiOtwartychBaz::Blad(const QString& sciezka)
{
    if (sciezka.trimmed().isEmpty())
        return {};
    TRejestr& r = Rejestr();
    const QMutexLocker blokada(&r.Blokada);
    if (r.Bazy.isEmpty())
        return {};
    // stat() reads the inode without opening the file, so the check itself drops no lock.
    struct stat dane {
    };
    const bool istnieje = ::stat(QFile::encodeName(sciezka).constData(), &dane) == 0;
    const QString nazwa = NazwaKanoniczna(sciezka);
    for (auto it = r.Bazy.cbegin(); it != r.Bazy.cend(); ++it)
        for (const QString& koncowka : Towarzyszace) {
            const QString plikBazy = it.key() + koncowka;
            if (nazwa == plikBazy || (istnieje && TenSamPlik(dane, plikBazy)))
                return QStringLiteral("Plik %1 jest plikiem otwartej bazy danych %2 i program nie może go "
                                      "odczytać ani zapisać.\nWskaż inny plik.")
                    .arg(sciezka, it.key());
        }
    return {};
}

void TPlikiOtwartychBaz::Sprawdz(const QString& sciezka)
{
    const QString blad = Blad(sciezka);
    if (!blad.isEmpty())
        throw EMException(blad);
}
