#pragma once
// Values of a submitted answer form, as the browser sends them in the query of a GET
// request.

#include <string>

namespace rizuzu {

// "+" is a blank, "%" and two hexadecimal digits the byte they name, "%%" a "%".
// A "%" that starts neither form is kept as it stands, so a damaged value still
// records what can be read of it.
std::string DecodeFormValue(const std::string& value);

// The inverse, as a browser encodes a typed text: letters, digits and "-_.*" stay,
// a blank becomes "+", every other byte "%XX".
std::string EncodeFormValue(const std::string& value);

}  // namespace rizuzu
