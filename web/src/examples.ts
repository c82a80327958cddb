// The bundled examples, inside the page itself: a page opened from disk may not fetch files.
import dlugosc from "../../examples/dlugosc-dla-nosnosci.pal";
import grupa from "../../examples/grupa-cfa-torf.pal";
import prefabrykowany from "../../examples/pal-prefabrykowany-40.pal";
import uzytkownika from "../../examples/pal-uzytkownika-poszerzony.pal";
import wiercony from "../../examples/pal-wiercony-namul.pal";
import nasyp from "../../examples/prefabrykowany-poszerzony-nasyp.pal";

export const EXAMPLES: Record<string, Uint8Array> = {
  "pal-prefabrykowany-40.pal": prefabrykowany,
  "pal-wiercony-namul.pal": wiercony,
  "grupa-cfa-torf.pal": grupa,
  "pal-uzytkownika-poszerzony.pal": uzytkownika,
  "dlugosc-dla-nosnosci.pal": dlugosc,
  "prefabrykowany-poszerzony-nasyp.pal": nasyp,
};
