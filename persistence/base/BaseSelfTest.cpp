// The base self-test and the stepping through a base's object directory.
#include "persistence/base/BaseSelfTest.h"

#include <cstring>

#include "database/StructureObjects.h"
#include "model/Element.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"

int CTestOfVexaBase::TestAvailableElements(std::string& text) {
    text += "Tester Tilgjengelige elementer i DB:\r\n";
    text += std::string(55, '-') + "\r\n";
    int positive = 0, negative = 0;
    if (m_Base) {
        // A base the caller holds open stays open; only a base opened here is closed again.
        const bool wasOpen = m_Base->IsBaseOpen() != 0;
        if (wasOpen || m_Base->OpenVexaBase()) {
            ObjList<CElement> elements;
            m_Base->RetrieveElementList(0, 1, &elements);
            for (CElement* e : elements) {
                if (e->GetNo() > 0) ++positive;
                if (e->GetNo() < 0) ++negative;
            }
            if (!wasOpen) m_Base->CloseBase();
        }
    }
    text += vx::Format("Status antall Positive elementer funnet: %3i \r\n", positive);
    text += vx::Format("Status antall Negative elementer funnet: %3i \r\n", negative);
    return 1;
}

void CVexaBase::MyOwnTestMachine(std::string* report, int mode) {
    if (!report || mode == 0) return;
    CTestOfVexaBase test;
    test.SetBase(this);
    test.TestAvailableElements(*report);
    if (mode == 9901) test.TestAvailableElements(*report);
}

namespace {

// The current head's class, code, kind and all 24 bytes of its MemID: a MemID holds zero bytes
// inside, and the caller needs every one of them to address the object again.
void ReadWholeHead(CqStructure& q, int& code, int& objectClass, int* kind, std::string& memId) {
    int code1 = 0, code2 = 0, k = 0;
    char id[25] = {};
    q.qulahp(&code1, &code2, id, &k);
    objectClass = code1;
    code = code2;
    if (kind) *kind = k;
    memId.assign(id, 24);
}

}  // namespace

void CVexaBase::ReadObject(int first, int fromKey, int toKey, int& code, int& objectClass, std::string& memId,
                           int& end) {
    if (!m_Handle) {
        end = 1;
        return;
    }
    int key = fromKey, atEnd = 0;
    m_Handle->qunxtt(&key, first ? 1 : 2, &atEnd);
    if (key > toKey) {
        end = 1;
        return;
    }
    end = atEnd != 0 ? 1 : 0;
    if (end) return;
    ReadWholeHead(*m_Handle, code, objectClass, nullptr, memId);
}

void CVexaBase::ReadFirstObject(int& code, int& objectClass, int& kind, std::string& memId, int& end) {
    if (!m_Handle) {
        end = 1;
        return;
    }
    long mode = 1, atEnd = 0;
    m_Handle->qubrhp(&mode, &atEnd);
    end = atEnd != 0 ? 1 : 0;
    ReadWholeHead(*m_Handle, code, objectClass, &kind, memId);
}

void CVexaBase::ReadNextObject(int& code, int& objectClass, int& kind, std::string& memId, int& end) {
    if (!m_Handle) {
        end = 1;
        return;
    }
    long mode = 2, atEnd = 0;
    m_Handle->qubrhp(&mode, &atEnd);
    end = atEnd != 0 ? 1 : 0;
    ReadWholeHead(*m_Handle, code, objectClass, &kind, memId);
}
