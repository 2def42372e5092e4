#pragma once
// The number of an element, for the records that keep it beside their pointer to the element
// (loads, masses, axial forces). They read the number through this function so that they need not
// include the element's class, which includes them in turn. Defined with the element
// (model/Element.cpp).
class CElement;

// The element's number; 0 for no element.
int ElementNoOf(const CElement* element);
