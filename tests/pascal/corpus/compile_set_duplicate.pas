{ compile error: 6:20 -- a constant element given twice in a set constructor. }
program compile_set_duplicate;
var vowels: set of char;
begin
  vowels := ['a', 'e', 'i'];
  vowels := ['a'..'z', 'e'];
  writeln('e' in vowels);
end.
