#include "mathedit/LMOFunctional.h"

#include "mathedit/LinearMathObject.h"
#include "mathedit/MathInputArray.h"

void OrLMOFunctional::ApplyRecursive(LinearMathObject* object) {
    if (m_found)
        return;
    Apply(object);
    if (!m_found)
        object->ApplyFunctional(this);
}

void OrLMOFunctional::Apply(LinearMathObject* object) { m_found |= Test(object) ? 1 : 0; }

bool EnumerateFunctional::Test(LinearMathObject* object) {
    if (m_found)
        return false;
    const bool hit = m_number < 0 ? object == m_object : m_count >= m_number;
    if (hit) {
        if (m_number < 0)
            m_number = m_count;
        else
            m_object = object;
    }
    ++m_count;
    return hit;
}

bool ContainsMatrixFunctional::Test(LinearMathObject* object) { return object->GetArray() != nullptr; }

bool InsideMatrixFunctional::Test(LinearMathObject* object) {
    MathInputArray* array = object->GetArray();
    return array && (array == m_object || array->Contains(m_object));
}
