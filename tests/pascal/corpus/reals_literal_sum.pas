{ An integer plus a real literal kept in a single: written with a single's digits. }
program reals_literal_sum;
var x: integer;
begin
  writeln(3 + 0.5);
  x := 1;
  writeln(x);
end.
