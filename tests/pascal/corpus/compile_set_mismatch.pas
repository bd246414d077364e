{ compile error: 7 -- a set of characters with an integer in it. }
program compile_set_mismatch;
var s: set of char;
    i: integer;
begin
  i := 3;
  s := ['a', i];
  writeln('a' in s);
end.
