{ Deeply nested expressions mixing comparisons and boolean operators. }
program nested_expr;
var a, b, c: integer;
  t: boolean;
begin
  a := 3; b := -4; c := 5;
  writeln(((a + b) * (c - a)) div ((b - c) mod 4 + 7));
  t := ((a < b) or (b < c)) and not ((a = 3) and (c <> 5));
  writeln(t);
  t := (a * a + b * b = c * c) and ((a > 0) = (b < 0));
  writeln(t);
  writeln(-(-(-a)) * -(b - -c));
  writeln((a > b) = (b > c), ' ', not (not (a > 0)));
end.
