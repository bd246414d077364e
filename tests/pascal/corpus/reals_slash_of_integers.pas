{ / of two integers is a real (a double), written with its 17 digits. }
program reals_slash_of_integers;
var a: integer;
begin
  a := 7;
  writeln(a / 2);
end.
