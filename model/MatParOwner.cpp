// What a material parameter set asks of its owner, the project root: the concrete design code and
// the message log. They are defined on the root's side, so that the material sets never include
// the root; the sets' own calculations are handed the code and a message sink.
#include "design/MatPar.h"
#include "model/Structure.h"

int CParSetBase::OwnerConcrCode() const {
    const CStructure* s = GetStructure();
    return s ? s->GetConcrCode() : 0;
}

MatMessageFn CParSetBase::OwnerMessages() const {
    CStructure* s = GetStructure();
    if (!s) return [](const std::string&, int, int) {};
    // The messages keep the route every model message takes: counted, boxed and written to the
    // error file by the root's rules.
    return [s](const std::string& text, int kind, int mode) { s->SendMessageA(text, kind, mode); };
}
