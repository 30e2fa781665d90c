#pragma once

#include <QString>

class TQORBazaDanych;

// On a server the plan of a batch's look-up is made from the statistics of the tables it reads, and a table
// that was never analysed, or grew much since, is read whole for a list of a batch's values instead of by
// its index: the autovacuum daemon analyses a table only a while after it changed, later than a run of a
// few minutes needs. So the tables a run's look-ups read are analysed after its first, second, fourth …
// batch, as the run fills them; each analysis makes the server plan its statements over them anew.
class TAnalizaPoPartiach
{
public:
    // The tables, comma-separated as the server's "analyze" takes them.
    explicit TAnalizaPoPartiach(QString tabele);

    // After a batch, outside its transaction. Only the plans gain by it: on SQLite, inside a caller's own
    // transaction (its lock would be held on, a refusal would abort it) and on a server that refuses it
    // nothing is done and the run goes on as before.
    void PoPartii(TQORBazaDanych& baza);

private:
    QString FTabele;
    int FPartie = 0;
};
