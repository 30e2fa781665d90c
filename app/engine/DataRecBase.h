#pragma once

// Base of a record kept by a DataBufBase: the virtual destructor lets a
// buffer delete any derived record.
class DataRecBase
{
public:
    virtual ~DataRecBase() = default;
};
