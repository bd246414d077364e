{ Vowels counted with a set: a character is a vowel when it is in the set of vowels, in either
  case. The letters that are not vowels are gathered in a set of their own. }
program vowels;
const
  vowelSet = ['A', 'E', 'I', 'O', 'U', 'Y'];
var
  line: string;
  i, vowelCount: integer;
  c: char;
  others: set of char;
begin
  write('A line of text: ');
  readln(line);
  vowelCount := 0;
  others := [];
  for i := 1 to length(line) do
  begin
    c := upcase(line[i]);
    if c in vowelSet then
      vowelCount := vowelCount + 1
    else if c in ['A'..'Z'] then
      others := others + [c];
  end;
  writeln('Vowels: ', vowelCount);
  write('Other letters:');
  for c := 'A' to 'Z' do
    if c in others then
      write(' ', c);
  writeln;
end.
