#pragma once

#include <QString>
#include <QStringList>

class TQORBazaDanych;

// On a server the plan of a batch's look-up is made from the statistics of the tables it reads, and a table
// that was never analysed, or grew much since, is read whole for a list of a batch's values instead of by
// its index: the autovacuum daemon analyses a table only a while after it changed, later than a run of a
// few minutes needs. So after a run's first, second, fourth … batch each of the tables its look-ups read is
// analysed where its statistics are missing or it has doubled since they were taken, from a small sample;
// each analysis makes the server plan its statements over that table anew.
class TAnalizaPoPartiach
{
public:
    explicit TAnalizaPoPartiach(QStringList tabele);

    // After a batch, outside its transaction. Only the plans gain by it: on SQLite, inside a caller's own
    // transaction (its lock would be held on, a refusal would abort it) and on a server that refuses it
    // nothing is done and the run goes on as before.
    void PoPartii(TQORBazaDanych& baza);

    // The statistics target of the run's analyses: some three thousand rows sampled a table.
    static constexpr int CelStatystyk = 10;

private:
    QStringList FTabele;
    int FPartie = 0;
};
