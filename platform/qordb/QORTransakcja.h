#pragma once

class TQORBazaDanych;

// A transaction for one unit of work. It opens a transaction only when
// none is open; Zatwierdz commits that transaction, and leaving the scope
// without Zatwierdz (an exception on its way) rolls it back. A transaction
// the caller opened is neither committed nor rolled back here: the caller
// decides. What it opens is undone as a whole on a failure, so a caller
// that means to go on after a failed statement inside it opens a
// transaction of its own (TQORBazaDanych::StartTransakcji).
class TQORTransakcja
{
public:
    explicit TQORTransakcja(const TQORBazaDanych& baza);
    ~TQORTransakcja();
    TQORTransakcja(const TQORTransakcja&) = delete;
    TQORTransakcja& operator=(const TQORTransakcja&) = delete;

    void Zatwierdz();
    // True when this guard opened the transaction.
    bool GetWlasna() const { return FWlasna; }

private:
    const TQORBazaDanych& FBaza;
    bool FWlasna = false;
};
