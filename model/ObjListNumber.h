#pragma once
// ObjListNumber<T>: the number an object list files a kind under (see ObjList.h).
//
// GetNo() unless the kind names its own accessor, in one line beside its class:
//     VX_OBJLIST_NUMBER(CLoadcase, GetLoadcaseNo);
// The line must stand in the kind's own header, so that every list of the kind, wherever it is
// made, reads the same number. A kind without GetNo and without such a line cannot be listed.

template <class T>
struct ObjListNumber {
    static int Of(const T& o) { return o.GetNo(); }
};

#define VX_OBJLIST_NUMBER(Kind, Accessor)                           \
    template <>                                                     \
    struct ObjListNumber<Kind> {                                    \
        static int Of(const Kind& o) { return o.Accessor(); }       \
    }
