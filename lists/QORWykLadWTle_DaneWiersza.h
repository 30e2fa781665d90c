#pragma once

// The details of one row of a background list as its concrete list loads them; each list derives its own
// record and creates, copies and frees it through its list.
class TQORWykLadWTle_DaneWiersza
{
public:
    virtual ~TQORWykLadWTle_DaneWiersza() = default;
};
