{ mod by zero: runtime error 200. }
program err_mod_zero;
var a, b: integer;
begin
  a := 7;
  b := 2;
  writeln(a mod b);
  b := b - 2;
  write('now: ');
  if a mod b = 1 then writeln('one');
end.
